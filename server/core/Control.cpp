#include "core/Control.h"

#include "core/Secrets.h"
#include "core/Server.h"

#include <QJsonArray>
#include <QLocalSocket>

namespace korvi::server {
namespace {

QString socketName(const QDir& dataFolder) {
    constexpr int longestSocketPath = 90; // the system's limit, less what Qt adds while setting permissions
    const QString path = dataFolder.canonicalPath() + "/control";
    return path.toUtf8().size() <= longestSocketPath ? path : "korvi-server-" + digest(path).left(16);
}

QJsonObject run(Server& server, const QJsonObject& order) {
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

std::optional<QString> Control::ask(const QDir& dataFolder, const QStringList& words) {
    QLocalSocket socket;
    socket.connectToServer(socketName(dataFolder));
    if (!socket.waitForConnected()) return std::nullopt;
    writeLine(socket, {{"words", QJsonArray::fromStringList(words)}});
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead()) throw std::runtime_error("the server did not answer");
    const QJsonObject answer = parseObject(socket.readLine());
    if (answer.contains("error")) throw std::runtime_error(answer["error"].toString().toStdString());
    return answer["output"].toString();
}

} // namespace korvi::server
