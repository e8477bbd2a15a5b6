#pragma once

#include "backend/ChatRecords.h"
#include "platform/SocketIOClient.h"

namespace korvi {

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
    void SendSocketMessage(const QString& MessageString, Callback<bool> onDelivered = {});
    void SendLastReadMessage(const QString& LastMessageID);

private:
    void onCreate() override;
    void OnUnreadCount(const Json& payload);
    Routine sendWhenAddressed(QString text, Callback<bool> onDelivered);

    Handle<platform::SocketIOClient> socket;
    Json objectToUpdateID;
};

} // namespace korvi
