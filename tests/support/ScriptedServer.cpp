/*
 * Answers HTTP requests inside the test process with whatever bytes `script` returns, one request
 * to a connection. `serve` gathers a request until it is complete, records it in `requests`, and
 * then either holds it or runs `beforeAnswer` and the script. `release` later plays the held ones
 * through the script, without `beforeAnswer`. The listener works through signals, so the test has
 * to run events for anything to be served.
 */
#include "support/ScriptedServer.h"

#include "support/LocalServer.h"

#include <QTcpSocket>
#include <stdexcept>

namespace korvi::test {

ScriptedServer::ScriptedServer(quint16 port) {
    if (!listener_.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("cannot listen: " + listener_.errorString().toStdString());
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied.
        while (QTcpSocket* socket = listener_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { serve(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QString ScriptedServer::url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(listener_.serverPort()) + path;
}

QByteArray ScriptedServer::reply(const QByteArray& body, int status) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " Scripted\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

void ScriptedServer::serve(QTcpSocket& socket) {
    // Peeking leaves the bytes in place, so a request that arrives in pieces is parsed afresh from
    // its start at each `readyRead`.
    const QByteArray received = socket.peek(socket.bytesAvailable());
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0) return;
    const QByteArrayList lines = received.left(headSize).split('\n');
    const QByteArrayList opening = lines.first().split(' ');
    Request request{opening.value(0), opening.value(1), {}, received.mid(headSize + 4)};
    for (const QByteArray& line : lines.mid(1))
        request.headers[line.left(line.indexOf(':')).toLower()] = line.mid(line.indexOf(':') + 1).trimmed();
    // Without the header the length converts to 0, and the request counts as complete once its
    // head has arrived.
    if (request.body.size() < request.headers.value("content-length").toInt()) return;

    socket.readAll();
    requests.append(request);
    if (stalls(request)) return held_.append({&socket, request});
    beforeAnswer(request);
    socket.write(script(request));
    socket.disconnectFromHost();
}

void ScriptedServer::release() {
    // The list is emptied first: the script may run events, and a request that stalls meanwhile
    // then joins a fresh list, not the one being walked.
    for (const Held& held : std::exchange(held_, {})) {
        const QByteArray answer = script(held.request);
        // Checked after the script, since the request has to take effect even if its sender has
        // gone, and the sender may also leave while the script runs.
        if (!held.socket || held.socket->state() != QAbstractSocket::ConnectedState) continue;
        held.socket->write(answer);
        held.socket->disconnectFromHost();
    }
}

// The script keeps a reference, so `server` must outlive it. Of the request's headers only the
// three named here are passed on.
ScriptedServer::Script ScriptedServer::forwardingTo(const LocalServer& server) {
    return [&server](const Request& request) {
        const LocalServer::Answer answer =
            server.send(request.method, request.path, request.headers.value("content-type"), request.body,
                        request.headers.value("authorization"), request.headers.value("coin-book"));
        return reply(answer.bytes, answer.status);
    };
}

} // namespace korvi::test
