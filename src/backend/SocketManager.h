#pragma once

#include "backend/ChatRecords.h"
#include "platform/SocketIOClient.h"

namespace korvi {

/// One text of the player's, through each time that it is sent.
struct ChatDelivery {
    int frame = 0; // the socket's frame that carries it while that may still reach the server; 0 for none
    bool isDelivered = false;
    RoutineHandle giveUp;
};

/// The support chat's live session. Kept across scenes; its object also carries the `platform::SocketIOClient`.
class SocketManager : public SingleComponent<SocketManager> {
public:
    QString AdminSocketID;
    QString MyUserID;

    Event<SocketRecievedMessage> onMessageReceived;
    Event<int> onReceivedUnreadCount;

    bool IsSocketOpen() const { return socket && socket->IsConnected(); }
    /// The player is announced whenever the socket opens from now on; `CustomConnect` follows.
    void LoginPlayer(const QString& UserID, const QString& AccessToken);
    /// Ends the session, so that nothing of this player's chat reaches the next.
    void LogoutPlayer();
    /// Waits until the administrator's id is known. `onDelivered` says whether the server has taken the text within
    /// "social.chatSocket.sendTimeout"; a false is followed by a true when the server takes it later after all.
    /// Sending it again hands back what this gave: a text whose earlier frame may still arrive is not sent twice.
    std::shared_ptr<ChatDelivery> SendSocketMessage(const QString& MessageString, Callback<bool> onDelivered = {},
                                                    std::shared_ptr<ChatDelivery> earlier = {});
    void SendLastReadMessage(const QString& LastMessageID);

private:
    void onCreate() override;
    void OnUnreadCount(const Json& payload);
    Routine sendWhenAddressed(QString text, Callback<bool> onDelivered, std::shared_ptr<ChatDelivery> delivery);

    Handle<platform::SocketIOClient> socket;
    Json objectToUpdateID;
};

} // namespace korvi
