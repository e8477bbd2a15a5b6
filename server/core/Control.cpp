#include "core/Control.h"

#include "core/Secrets.h"
#include "core/Server.h"

#include <QJsonArray>
#include <QLocalSocket>

namespace korvi::server {
namespace {

using Clock = std::chrono::steady_clock; // one for every process of the machine, and never set back

/// Past the time by which the server must begin a command, what its operator still waits for the answer: the command
/// itself takes milliseconds.
constexpr std::chrono::seconds answerGrace{5};

qint64 millisecondsOf(Clock::time_point moment) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
}

QString socketName(const QDir& dataFolder) {
    constexpr int longestSocketPath = 90; // the system's limit, less what Qt adds while setting permissions
    const QString path = dataFolder.canonicalPath() + "/control";
    return path.toUtf8().size() <= longestSocketPath ? path : "korvi-server-" + digest(path).left(16);
}

/// A command whose operator has given up waiting, as when the server was stopped while it came, is not carried out.
QJsonObject run(Server& server, const QJsonObject& order) {
    if (millisecondsOf(Clock::now()) > order["beginBy"].toInteger())
        return {{"error", "the command came too late and was not carried out"}};
    try {
        return {{"output", server.runCommand(order["words"].toVariant().toStringList())}};
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

void writeLine(QLocalSocket& socket, const QJsonObject& object) { socket.write(jsonText(object).toUtf8() + '\n'); }

} // namespace

Control::Control(Server& server) {
    const QString name = socketName(server.dataFolder);
    QLocalServer::removeServer(name); // left by a server that was killed
    listener_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!listener_.listen(name)) throw std::runtime_error(listener_.errorString().toStdString());

    QObject::connect(&listener_, &QLocalServer::newConnection, [this, &server] {
        QLocalSocket* socket = listener_.nextPendingConnection();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QLocalSocket::readyRead, [socket, &server] {
            if (socket->canReadLine()) writeLine(*socket, run(server, parseObject(socket->readLine())));
        });
    });
}

std::optional<QString> Control::ask(const QDir& dataFolder, const QStringList& words, std::chrono::milliseconds wait) {
    QLocalSocket socket;
    socket.connectToServer(socketName(dataFolder));
    if (!socket.waitForConnected()) return std::nullopt;
    const Clock::time_point beginBy = Clock::now() + wait;
    writeLine(socket, {{"words", QJsonArray::fromStringList(words)}, {"beginBy", millisecondsOf(beginBy)}});
    const Clock::time_point givenUp = beginBy + answerGrace;
    while (!socket.canReadLine()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(givenUp - Clock::now());
        if (left.count() <= 0 || !socket.waitForReadyRead(static_cast<int>(left.count())))
            throw std::runtime_error(QString("the server did not begin the command within %1 s, and will not carry it "
                                             "out; it may be stopped or busy")
                                         .arg(std::chrono::duration<double>(wait).count())
                                         .toStdString());
    }
    const QJsonObject answer = parseObject(socket.readLine());
    if (answer.contains("error")) throw std::runtime_error(answer["error"].toString().toStdString());
    return answer["output"].toString();
}

} // namespace korvi::server
