#pragma once

#include "backend/ChatRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "social/SeeMoreScript.h"

#include <QList>

#include <map>
#include <memory>

namespace korvi {

class MessageHandler;
struct ChatDelivery;

/// The support chat's screen ("chat") and its badge on the home screen.
class MessageUIHandler : public SingleComponent<MessageUIHandler> {
public:
    Handle<MessageHandler> messageHandler;

    /// Forgets the conversation and the paging; the first page is to be asked for next.
    void ClearChatsData();
    /// The picture beside the player's own messages.
    void SetMyDP(const Texture& texture) { myPicture.setTexture(texture); }

    /// Shows what has arrived while the screen was closed.
    void FetchMesseges();
    void SendMyMessage();
    void LoadNextPage();
    /// From 0 at the newest message to 1 at the oldest.
    void OnScroolbarValueChanged(float value);
    void GotoLastMessage() { loopScrollView.scrollTo(0); }

private:
    void onCreate() override;
    void onEnable() override;
    void OnPageChatsReceived(bool ok, const AllMessagesReply* reply, int page);
    void OnMessageReceived(const SocketRecievedMessage& message);
    void OnReceivedUnreadCount(int count);
    void PopulateAllMessages(const QList<ChatMessageClass>& messages, int index);
    void insertMessage(const ChatMessageClass& message, int index);
    void insertNewest(const ChatMessageClass& message);
    /// Sends the player's text, and shows on its row whether it has reached the server.
    void send(const ChatMessageClass& echo);
    void showDelivery(int echo, const QString& delivery);
    void placeMarker(int index);
    void refreshPanels();
    void setLoadingPage(bool loading);
    void markRead();

    ui::View messagingUIView{"chat"};
    ui::Rows loopScrollView{"chat.messages"};
    ui::Picture myPicture{"chat.myPicture"};
    ui::View noMessagesGO{"chat.empty"};
    ui::View inputBar{"chat.inputBar"};
    ui::Field chatInput{"chat.input"};
    ui::Button sendButton{"chat.send"};
    SeeMoreScript seeMoreButton{"chat.seeMore"};
    ui::View badgeGO{"home.chatBadge"};
    ui::Label unreadMessagesCount{"home.chatBadge.count"};
    ui::Button messageIconHomescreen{"home.chat"};

    QList<ChatMessageClass> tempList;    // arrived and not yet shown, in order of arrival
    QList<ChatMessageClass> allMessages; // shown, the newest first
    RoutineHandle markReadRoutine;
    int unreadMessages = 0;
    int lastEcho = 0;
    std::map<int, std::shared_ptr<ChatDelivery>> deliveries; // by the echo of the player's text
    int markerIndex = 0; // the newest message that had been read when the screen opened; 0 for no marker
    int currentPage = 0;
    int maxPagesCount = 0;
    float scrollValue = 0;
    bool isLoadingPage = false;
};

} // namespace korvi
