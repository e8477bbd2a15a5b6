#pragma once

#include "backend/ChatRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QList>

namespace korvi {

class MessageHandler;
class SocketManager;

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
    /// Gives the index at which the messages went in.
    int PopulateAllMessages(bool isPageMessage);
    void insertMessage(const ChatMessageClass& message, int index);
    ui::Row OnGetItemByIndex(int index) const;
    bool holds(const QString& messageId) const;
    void setUnreadMessages(int count);
    void showBadge(int count);
    void refreshPanels();
    void setLoading(bool loading);
    Routine markReadSoon();

    ui::View messagingUIView{"chat"};
    ui::Rows loopScrollView{"chat.messages"};
    ui::Picture myPicture{"chat.myPicture"};
    ui::View noMessagesGO{"chat.empty"};
    ui::View inputBar{"chat.inputBar"};
    ui::Field chatInput{"chat.input"};
    ui::Button sendButton{"chat.send"};
    ui::Button seeMoreButton{"chat.seeMore"};
    ui::View badgeGO{"home.chatBadge"};
    ui::Label unreadMessagesCount{"home.chatBadge.count"};
    ui::Button messageIconHomescreen{"home.chat"};

    Handle<SocketManager> socketManager;
    QList<ChatMessageClass> tempList;    // arrived and not yet shown, in order of arrival
    QList<ChatMessageClass> allMessages; // shown, the newest first
    RoutineHandle markReadRoutine;
    int unreadMessages = 0;
    int currentPage = 0;
    int maxPagesCount = 0;
    float scrollValue = 0;
    bool isLoadingPage = false;
};

} // namespace korvi
