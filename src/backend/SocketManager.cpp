#include "backend/SocketManager.h"

#include "backend/MessageHandler.h"
#include "backend/WebService.h"
#include "engine/core/Settings.h"

namespace korvi {

void SocketManager::onCreate() {
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    socket = object().get<platform::SocketIOClient>();
    listen(socket->onOpen, [this] {
        Log::info("The chat socket is open");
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
    if (UserID != MyUserID) LogoutPlayer();
    MyUserID = UserID;
    objectToUpdateID = {{"userId", toJson(UserID)}, {"token", toJson(AccessToken)}};
}

void SocketManager::LogoutPlayer() {
    stopAllRoutines();
    socket->Close();
    MyUserID.clear();
    objectToUpdateID = {};
}

void SocketManager::OnUnreadCount(const Json& payload) {
    bool isNumber = false;
    const int count = jsonField<QString>(payload, "value").toInt(&isNumber);
    if (isNumber && count >= 0) onReceivedUnreadCount.raise(count);
}

void SocketManager::SendSocketMessage(const QString& MessageString, Callback<bool> onDelivered) {
    start(sendWhenAddressed(MessageString, std::move(onDelivered)));
}

Routine SocketManager::sendWhenAddressed(QString text, Callback<bool> onDelivered) {
    const auto isDelivered = std::make_shared<bool>(false);
    const RoutineHandle giveUp = after(setting<double>("social.chatSocket.sendTimeout"), [onDelivered, isDelivered] {
        if (!*isDelivered) onDelivered(false);
    });
    co_await until([&giveUp] { return MessageHandler::isAdminDetailsReady || !giveUp.running(); });
    if (!MessageHandler::isAdminDetailsReady) co_return; // given up: sent again, the text waits anew
    const Callback<> onAcknowledged = bind([onDelivered, isDelivered, giveUp] {
        *isDelivered = true;
        giveUp.stop();
        onDelivered(true);
    });
    socket->Emit("sendMessage",
                 {{"to", toJson(AdminSocketID)}, {"isRead", "true"}, {"value", toJson(text)}, {"type", "1"}},
                 onAcknowledged);
}

void SocketManager::SendLastReadMessage(const QString& LastMessageID) {
    socket->Emit("markRead", {{"userId", toJson(MyUserID)},
                              {"token", toJson(WebService::sessionToken)},
                              {"lastMessageId", toJson(LastMessageID)}});
}

} // namespace korvi
