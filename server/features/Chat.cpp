/*
 * Runs the live support chat over Socket.IO and adds the routes and operator commands around
 * ChatLog, which holds the messages. Each event is checked anew against the token from the
 * socket's address, so a connection whose session no longer holds is dismissed at its next event.
 * Answers are pushed only to the connection that last announced itself for the user; without one
 * they wait in the log.
 */
#include "core/SocketIOConnection.h"
#include "features/ChatLog.h"

#include <QUrlQuery>

namespace korvi::server {
namespace {

constexpr int longestMessage = 10'000; // characters
constexpr const char* welcome =
    "Welcome to Korvi Pool! If you have a question or something goes wrong, write to us here.";

/// The support chat's live side. A connection belongs to the session in its address, whatever its events claim.
class Chat {
public:
    explicit Chat(Server& server) : server_(server), log_(server.service<ChatLog>()) {}

    void accept(QWebSocket& socket) {
        const QString token = QUrlQuery(socket.requestUrl()).queryItemValue("token");
        auto* connection = new SocketIOConnection(socket);
        // What the work throws is logged by guarded and goes no further, so the flag starts as
        // false and a failure refuses the client.
        connection->onConnect = [this, token] {
            bool isSignedIn = false;
            server_.guarded([&] { isSignedIn = !server_.users.userOf(token).isEmpty(); });
            return isSignedIn;
        };
        // The connection owns this callback, so the plain pointer captured here is valid whenever
        // the callback runs.
        connection->onEvent = [=, this](const QString& name, const QJsonObject& payload) {
            server_.guarded([&] { handle({connection, token}, name, payload); });
        };
    }

    void answer(const QString& userId, const QString& text) {
        if (text.isEmpty() || text.size() > longestMessage) throw Failure(400, "the text is empty or too long");
        // Stored before anyone is looked for, so that a player who is offline finds it later. The
        // welcome takes this way, since a new user has no connection yet.
        const QJsonObject message = log_.append(userId, /*fromAdmin=*/true, text);
        const Presence presence = online_.value(userId);
        // The pointer is null when the user never announced a connection or it is gone. The token
        // is checked again because the player may have signed in on another device since, and the
        // older one must get no more answers.
        if (!presence.connection || server_.users.userOf(presence.token) != userId) return;
        presence.connection->send("receiveMessage", message);
        sendUnreadCount(*presence.connection, userId);
    }

private:
    struct Presence {
        QPointer<SocketIOConnection> connection;
        QString token;
    };

    void handle(const Presence& sender, const QString& event, const QJsonObject& payload) {
        const QString userId = server_.users.userOf(sender.token);
        if (userId.isEmpty()) return sender.connection->dismiss();

        if (event == "makeOnline" || event == "updateSocketId") {
            // The latest announcement wins and replaces the user's earlier connection.
            online_[userId] = sender;
            sendUnreadCount(*sender.connection, userId);
        } else if (event == "markRead") {
            log_.markRead(userId, payload["lastMessageId"].toString());
            sendUnreadCount(*sender.connection, userId);
        } else if (const QString text = payload["value"].toString(); event == "sendMessage" && !text.isEmpty()) {
            // A player's overlong message is cut to the limit, whereas an operator's is refused in
            // answer.
            log_.append(userId, /*fromAdmin=*/false, text.left(longestMessage));
            // Answers reach only the registered connection, so one that writes without being
            // registered is notified.
            if (online_.value(userId).connection != sender.connection)
                sender.connection->send("updateSocketIdNotify", {});
        }
    }

    void sendUnreadCount(SocketIOConnection& connection, const QString& userId) {
        connection.send("getUnmarkedMessage", {{"to", userId}, {"value", QString::number(log_.unreadCount(userId))}});
    }

    Server& server_;
    ChatLog& log_;
    QHash<QString, Presence> online_;
};

} // namespace

void addChat(Server& server) {
    // The handlers below keep references to both services. The server holds each by shared
    // pointer, so their addresses stay the same as more services are added.
    ChatLog& log = server.service<ChatLog>();
    Chat& chat = server.service<Chat>();
    server.users.onCreated.emplace_back([&chat](const QString& userId) { chat.answer(userId, welcome); });
    server.socket("/socket.io", [&chat](QWebSocket& socket) { chat.accept(socket); });

    // The user comes from the session and not from the path, so players read only their own chat.
    server.route("GET", "/v1/chat/getChats/{}", [&log](const Request& request) {
        return log.page(request.userId, request.integerParameter(0, 1, Request::maxInt));
    });
    server.route("GET", "/v1/chat/getAdminDetail", [](const Request&) {
        return Reply::ok(QJsonObject{{"_id", ChatLog::adminId}, {"email", "support@korvi.invalid"}});
    });

    server.command("chat [USER]", "List the chats that await an answer, or print one.", [&](const QStringList& words) {
        return words.isEmpty() ? log.unanswered() : log.transcript(server.users.identify(words[0]));
    });
    server.command("answer USER TEXT...", "Write to a player in the support chat.", [&](const QStringList& words) {
        chat.answer(server.users.identify(words[0]), words.mid(1).join(' '));
        return QString();
    });
}

} // namespace korvi::server
