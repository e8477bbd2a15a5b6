#include "platform/LocalServerLease.h"

#include "engine/core/Settings.h"
#include "platform/Files.h"
#include "platform/Reachability.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QThread>
#include <QUrl>

#include <sys/socket.h>

namespace korvi::platform {
namespace {

// All in real milliseconds.
constexpr int startLimit = 10'000;
constexpr int restartInterval = 2000; // a start fails while an earlier server is still on its way out
constexpr int pollInterval = 5;
/// Until the server says for how long it keeps a connection that waits; a third of that of a server that a game
/// starts (30 s).
constexpr int keepAliveInterval = 10'000;

QString logPath() { return folders().data + "/server.log"; }

/// A port of the ephemeral range with nothing behind it can be connected to itself, and then echoes the ping. Such a
/// socket also holds the port that the server is about to take.
bool isConnectedToItself(const QTcpSocket& socket) {
    return socket.localPort() == socket.peerPort() && socket.localAddress() == socket.peerAddress();
}

/// Closed with a reset, for a closed connection would keep the port from the server for a minute.
void reset(QTcpSocket& socket) {
    const linger immediately{1, 0};
    setsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_LINGER, &immediately, sizeof immediately);
    socket.abort();
}

bool startServer(const QUrl& url) {
    QStringList arguments{"--until-deserted", "--listen", url.authority()};
    if (const auto folder = setting<QString>("server.dataFolder"); !folder.isEmpty()) arguments << "--data" << folder;
    QProcess server;
    server.setProgram(QCoreApplication::applicationDirPath() + "/korvi-server");
    server.setArguments(arguments);
    server.setStandardInputFile(QProcess::nullDevice()); // it may outlive this game, and must not hold its pipes
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(logPath());
    return server.startDetached();
}

/// A third of what the reply's Keep-Alive header gives, so that a ping that is a little late is still in time.
std::optional<int> keepAliveIntervalOf(const QByteArray& reply) {
    static const QRegularExpression header(R"((?:^|\r\n)keep-alive:\s*timeout=(\d+))",
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch found = header.match(QString::fromLatin1(reply));
    if (!found.hasMatch()) return std::nullopt;
    return std::clamp(found.captured(1).toInt() * 1000 / 3, 1, keepAliveInterval);
}

QByteArray pingOf(const QUrl& url) { return "GET /v1/ping HTTP/1.1\r\nHost: " + url.authority().toUtf8() + "\r\n\r\n"; }

} // namespace

LocalServerLease::LocalServerLease() {
    const QUrl url(setting<QString>("server.url"));
    if (!isOnThisMachine(url)) return;
    url_ = url;
    keepAlive_.callOnTimeout([this] { keepAlive(); });
    const QDeadlineTimer deadline(startLimit);
    for (QDeadlineTimer nextStart; !hold(url); QThread::msleep(pollInterval)) {
        if (!nextStart.hasExpired()) continue;
        if (deadline.hasExpired() || !startServer(url)) {
            Log::error("The local server did not start; see " + logPath());
            return;
        }
        nextStart.setRemainingTime(restartInterval);
    }
    keepAlive_.start(keepAliveInterval);
    keepAlive(); // takes the first reply's interval
}

LocalServerLease::~LocalServerLease() = default;

/// Only a reply shows that the server has counted the connection.
bool LocalServerLease::hold(const QUrl& url) {
    connection_ = std::make_unique<QTcpSocket>();
    connection_->connectToHost(url.host(), portOf(url));
    if (!connection_->waitForConnected(startLimit)) return false;
    if (isConnectedToItself(*connection_)) {
        reset(*connection_);
        return false;
    }
    connection_->write(pingOf(url));
    return connection_->waitForReadyRead(startLimit);
}

void LocalServerLease::keepAlive() {
    if (connection_ && connection_->state() == QAbstractSocket::ConnectedState) {
        if (const auto interval = keepAliveIntervalOf(connection_->readAll())) keepAlive_.setInterval(*interval);
        connection_->write(pingOf(url_));
        return;
    }
    connection_ = std::make_unique<QTcpSocket>();
    connection_->connectToHost(url_.host(), portOf(url_)); // and pings at the next turn
}

} // namespace korvi::platform
