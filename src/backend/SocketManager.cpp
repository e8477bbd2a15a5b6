/*
 * Holds the player's chat identity, turns socket events into unread counts and received messages,
 * and sends texts with tracked delivery. LoginPlayer prepares the identity that is emitted
 * whenever the socket opens or the server asks for it. Each text has a ChatDelivery shared by the
 * caller, the sending routine, the timeout and the acknowledgement. Its frame number lets a
 * repeated send find out whether the earlier copy is still under way.
 */
#include "backend/SocketManager.h"

#include "backend/MessageHandler.h"
#include "backend/WebService.h"
#include "engine/core/Settings.h"

namespace korvi {

void SocketManager::onCreate() {
    // An instance that fails the claim leaves before it touches the socket, so it registers no
    // handlers.
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    socket = object().get<platform::SocketIOClient>();
    listen(socket->onOpen, [this] {
        Log::info("The chat socket is open");
        // The identity is read when the event fires, so a reconnect announces the player with the
        // latest token.
        socket->Emit("makeOnline", objectToUpdateID);
    });
    listen(socket->On("updateSocketIdNotify"), [this] { socket->Emit("updateSocketId", objectToUpdateID); });
    listen(socket->On("getUnmarkedMessage"), &SocketManager::OnUnreadCount);
    listen(socket->On("receiveMessage"), [this](const Json& payload) { // one without a text would be a blank banner
        SocketRecievedMessage message;
        if (fromJson(payload, message) && !message.value.isEmpty()) onMessageReceived.raise(message);
    });
}

void SocketManager::LoginPlayer(const QString& UserID, const QString& AccessToken) {
    // A new token for the same player only replaces the identity below and keeps the connection
    // and waiting texts. Another player's id first closes the socket and clears the old state.
    if (UserID != MyUserID) LogoutPlayer();
    MyUserID = UserID;
    objectToUpdateID = {{"userId", toJson(UserID)}, {"token", toJson(AccessToken)}};
}

void SocketManager::LogoutPlayer() {
    // Ends sends that still wait for the recipient's details, so one player's text does not go out
    // after another has logged in.
    stopAllRoutines();
    socket->Close();
    MyUserID.clear();
    objectToUpdateID = {};
}

void SocketManager::OnUnreadCount(const Json& payload) {
    bool isNumber = false;
    // The count arrives as text: "7" raises 7, while "abc" and "-1" raise nothing.
    const int count = jsonField<QString>(payload, "value").toInt(&isNumber);
    if (isNumber && count >= 0) onReceivedUnreadCount.raise(count);
}

std::shared_ptr<ChatDelivery> SocketManager::SendSocketMessage(const QString& MessageString, Callback<bool> onDelivered,
                                                               std::shared_ptr<ChatDelivery> earlier) {
    // Passing the earlier delivery makes this a repeat of the same text, with its frame number
    // still known.
    auto delivery = earlier ? std::move(earlier) : std::make_shared<ChatDelivery>();
    start(sendWhenAddressed(MessageString, std::move(onDelivered), delivery));
    return delivery;
}

Routine SocketManager::sendWhenAddressed(QString text, Callback<bool> onDelivered,
                                         std::shared_ptr<ChatDelivery> delivery) {
    // The previous try's timer must stop first, or it could report a failure in the middle of this
    // one.
    delivery->giveUp.stop();
    // One time limit covers both the wait for the recipient and the wait for the acknowledgement.
    // A frame that can no longer be withdrawn keeps its number, so a repeat can recognise it.
    delivery->giveUp = after(setting<double>("social.chatSocket.sendTimeout"), [this, onDelivered, delivery] {
        if (delivery->isDelivered) return;
        if (socket->withdraw(delivery->frame)) delivery->frame = 0; // it never left, so it cannot arrive later
        onDelivered(false);
    });
    // Ends when the recipient is known or the timer has run out. Capturing by reference works
    // because the parameter lives in the coroutine's frame while it is suspended.
    co_await until([&delivery] { return MessageHandler::isAdminDetailsReady || !delivery->giveUp.running(); });
    if (!MessageHandler::isAdminDetailsReady) co_return; // given up: sent again, the text waits anew
    // Still on its way over the connection that is up: a second copy would only follow it to the server.
    if (socket->isOnItsWay(delivery->frame)) co_return;
    // Holding the delivery by value keeps it alive until the acknowledgement, even if the caller
    // has dropped its own pointer. Stopping the timer prevents a failure report after the success.
    const Callback<> onAcknowledged = bind([onDelivered, delivery] {
        delivery->isDelivered = true;
        delivery->giveUp.stop();
        onDelivered(true);
    });
    delivery->frame = socket->Emit(
        "sendMessage", {{"to", toJson(AdminSocketID)}, {"isRead", "true"}, {"value", toJson(text)}, {"type", "1"}},
        onAcknowledged);
}

void SocketManager::SendLastReadMessage(const QString& LastMessageID) {
    socket->Emit("markRead", {{"userId", toJson(MyUserID)},
                              {"token", toJson(WebService::sessionToken)},
                              {"lastMessageId", toJson(LastMessageID)}});
}

} // namespace korvi
