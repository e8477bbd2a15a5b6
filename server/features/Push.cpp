/*
 * Delivers push messages to installations of the game, at once over a web socket or later from the
 * database. An installation is known by the digest of its device token, and signing in ties it to
 * a user. A message for a user or a topic is resolved to devices, and each is sent to the open
 * socket or held for up to a day. When the installation connects, it gets what was held and then a
 * ready message, and from then on its socket carries topic changes.
 */
#include "features/Push.h"

#include "core/Secrets.h"

#include <QUrlQuery>

namespace korvi::server {
namespace {

constexpr int shortestDeviceToken = 16; // the game's placeholder, which all installations share, is shorter
constexpr qint64 holdingTime = qint64{24} * 60 * 60; // seconds
constexpr int longestTopic = 100;
constexpr int mostTopics = 100; // for one installation

// The message's data is written after the type, so a `notificationType` key in it replaces the one
// set here.
QJsonObject wireForm(const PushMessage& message) {
    QJsonObject data{{"notificationType", QString::number(static_cast<int>(message.type))}};
    for (const auto& [key, value] : message.data.asKeyValueRange()) data[key] = value;
    return {{"from", "korvi-server"}, {"notification", QJsonObject{{"body", message.body}}}, {"data", data}};
}

void send(QWebSocket& socket, const QJsonObject& message) {
    socket.sendTextMessage(jsonText(message));
    socket.flush(); // ahead of the reply to the request that caused it
}

// The type -1 goes out unless an entry such as notificationType=3 overrides it. Only the first =
// splits an entry, so a=b=c gives the key a and the value b=c.
PushMessage operatorMessage(const QStringList& entries) {
    PushMessage message{.type = static_cast<PushType>(-1), .body = "Korvi Pool"};
    for (const QString& entry : entries) message.data[entry.section('=', 0, 0)] = entry.section('=', 1);
    return message;
}

} // namespace

Push::Push(Server& server) : server_(server), db_(server.db) {
    // A user has at most one device and a device at most one user. SQLite lets a UNIQUE column
    // hold many NULLs, so devices without a user can coexist.
    db_.run("CREATE TABLE IF NOT EXISTS devices (device TEXT PRIMARY KEY, userId TEXT UNIQUE)");
    db_.run("CREATE TABLE IF NOT EXISTS topics (topic TEXT, device TEXT, PRIMARY KEY (topic, device))");
    db_.run("CREATE TABLE IF NOT EXISTS heldPushes (device TEXT NOT NULL, message TEXT NOT NULL, sentAt INTEGER)");
}

// A user without a device gets nothing, and nothing is held for later.
void Push::toUser(const QString& userId, const PushMessage& message) {
    const QVariant device = db_.value("SELECT device FROM devices WHERE userId = ?", {userId});
    if (device.isValid()) toDevice(device.toString(), message);
}

void Push::toTopic(const QString& topic, const PushMessage& message) {
    for (const Row& row : db_.rows("SELECT device FROM topics WHERE topic = ?", {topic}))
        toDevice(row["device"].toString(), message);
}

void Push::toDevice(const QString& device, const PushMessage& message) {
    if (const auto socket = sockets_.value(device); socket && socket->isValid())
        return send(*socket, wireForm(message));
    if (message.type == PushType::SignedInElsewhere) return; // the next session check says as much
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Clears out stale messages of all devices, including those that never connect again.
    db_.run("DELETE FROM heldPushes WHERE sentAt < ?", {now - holdingTime});
    db_.run("INSERT INTO heldPushes VALUES (?, ?, ?)", {device, jsonText(wireForm(message)), now});
}

// Returns the device's key, or an empty string for a token that is too short to identify one
// installation. A device that is already known keeps its row and its user.
QString Push::enrol(const QString& deviceToken) {
    if (deviceToken.size() < shortestDeviceToken) return {};
    QString device = digest(deviceToken);
    db_.run("INSERT OR IGNORE INTO devices (device) VALUES (?)", {device});
    return device;
}

void Push::signedIn(const QString& userId, const QString& deviceToken) {
    const QString device = enrol(deviceToken);
    const QString previous = db_.value("SELECT device FROM devices WHERE userId = ?", {userId}).toString();
    // Signing in again on the same device changes nothing and keeps its held messages. It also
    // ends here when neither the old nor the new device is known.
    if (previous == device) return;
    // Must come before the updates, since `toUser` looks up the device that the user is about to
    // leave.
    toUser(userId, {PushType::SignedInElsewhere, "You have signed in on another device.", {{"_id", userId}}});
    // The old row has to let go of the user first, or the UNIQUE column would refuse the next
    // update. With a token too short to enrol, the user is left without a device.
    db_.run("UPDATE devices SET userId = NULL WHERE userId = ?", {userId});
    db_.run("UPDATE devices SET userId = ? WHERE device = ?", {userId, device});
    db_.run("DELETE FROM heldPushes WHERE device IN (?, ?)", {previous, device}); // meant for whoever was there
}

// Expects the device token itself in the header, and passes only if that token was enrolled
// before.
void Push::requireInstallation(const Request& request) {
    if (!db_.row("SELECT 1 FROM devices WHERE device = ?", {digest(request.headers.value("authorization"))}))
        throw Failure(401, "Unknown installation");
}

void Push::accept(QWebSocket& socket) {
    const QUrlQuery query(socket.requestUrl());
    const QString device = enrol(query.queryItemValue("token"));
    if (device.isEmpty()) return socket.close(QWebSocketProtocol::CloseCodePolicyViolated, "No device token");
    sockets_.removeIf([](const auto& entry) { return entry.value().isNull(); });
    // The new socket takes the device's place before the old one is closed, so an installation has
    // one current connection.
    if (const auto previous = std::exchange(sockets_[device], &socket)) previous->close();
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [this, device](const QString& text) {
        server_.guarded([&] { changeTopic(device, parseObject(text)); });
    });
    // Held messages go out before the ready message, so the game has them all by the time it sees
    // that.
    deliverHeld(socket, device, query.hasQueryItem("starting"));
    send(socket, {{"ready", true}});
}

// The rows are deleted before anything is sent, so a message is handed over at most once. A game
// that is starting gets only the newest: of three held, the third is sent and the other two are
// dropped.
void Push::deliverHeld(QWebSocket& socket, const QString& device, bool isStarting) {
    const QList<Row> held = db_.rows("SELECT message FROM heldPushes WHERE device = ? AND sentAt >= ? ORDER BY rowid",
                                     {device, QDateTime::currentSecsSinceEpoch() - holdingTime});
    db_.run("DELETE FROM heldPushes WHERE device = ?", {device});
    if (!isStarting) {
        for (const Row& row : held) send(socket, parseObject(row["message"].toString()));
    } else if (!held.isEmpty()) { // as if the player had tapped the newest, which then comes without its notification
        QJsonObject opener = parseObject(held.last()["message"].toString());
        opener.remove("notification");
        send(socket, opener);
    }
}

// An order without a true `subscribe` unsubscribes, which works at the limit too. A device with 99
// topics may add one more; at 100 further subscriptions are ignored without an answer.
void Push::changeTopic(const QString& device, const QJsonObject& order) {
    const QString topic = order["topic"].toString();
    if (topic.isEmpty() || topic.size() > longestTopic) return;
    if (!order["subscribe"].toBool())
        db_.run("DELETE FROM topics WHERE topic = ? AND device = ?", {topic, device});
    else if (db_.value("SELECT count(*) FROM topics WHERE device = ?", {device}).toInt() < mostTopics)
        db_.run("INSERT OR IGNORE INTO topics VALUES (?, ?)", {topic, device});
}

void addPush(Server& server) {
    Push& push = server.service<Push>();
    server.socket("/push", [&push](QWebSocket& socket) { push.accept(socket); });
    // The list is the same for every caller: the one topic for everyone, marked as subscribed.
    server.route("GET", "/v1/admin/getTopic", [](const Request&) {
        return Reply::ok(
            QJsonArray{QJsonObject{{"_id", Push::everyone}, {"subscription", true}, {"topic", Push::everyone}}});
    });
    server.command("push USER KEY=VALUE...", "Send a push message with that data.", [&](const QStringList& arguments) {
        push.toUser(server.users.identify(arguments[0]), operatorMessage(arguments.mid(1)));
        return QString();
    });
    server.command("push-topic TOPIC KEY=VALUE...", "The same to a topic's subscribers.",
                   [&push](const QStringList& arguments) {
                       push.toTopic(arguments[0], operatorMessage(arguments.mid(1)));
                       return QString();
                   });
}

} // namespace korvi::server
