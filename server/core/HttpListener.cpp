/*
 * Accepts TCP connections, limits how many one client and all clients together may hold, and gives
 * each an `HttpConnection`. `held_` lists them from `accept` until their socket is destroyed or
 * `makeRoom` drops them. A request for a WebSocket passes its socket through `http.upgrade` to
 * `webSockets_`, and comes back through `acceptWebSocket`; it still counts in `held_`, but can no
 * longer be closed to make room. Connections keep a reference to `http`, so that member must
 * outlive them.
 */
#include "core/HttpListener.h"

#include "core/ClientFrames.h"

#include <QTcpSocket>
#include <QWebSocket>

#include <algorithm>

#include <sys/resource.h>

namespace korvi::server {
namespace {

// Limits a frame and a whole message alike, and sizes the read buffer of a socket that is
// upgraded.
constexpr quint64 maxWebSocketMessageBytes = 1 << 20;

/// A machine may take any of its loopback addresses as its own, so they are one client; an IPv4 address written as an
/// IPv6 one is the IPv4 one.
QHostAddress clientOf(const QHostAddress& peer) {
    if (peer.isLoopback()) return QHostAddress(QHostAddress::LocalHost);
    bool isIpv4 = false;
    // Qt compares the two forms as different addresses, so without this a client could use its
    // allowance once for each.
    const quint32 ipv4 = peer.toIPv4Address(&isIpv4);
    return isIpv4 ? QHostAddress(ipv4) : peer;
}

} // namespace

int HttpListener::connectionsAllowedByDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return mostConnections;
    // Two descriptors go to each connection: a limit of 1024 gives (1024 - 64) / 2 = 480, one of
    // 4096 is cut from 2016 to 1024, and one below 64 gives 0 instead of a negative count.
    const qint64 spare = static_cast<qint64>(limit.rlim_cur) - reservedDescriptors;
    return static_cast<int>(std::clamp<qint64>(spare / 2, 0, mostConnections));
}

HttpListener::HttpListener() : webSockets_("korvi-server", QWebSocketServer::NonSecureMode) {
    http.upgrade = [this](QTcpSocket& socket, qint64 headBytes) {
        // Undoes what `accept` connected, since the end of the socket is from here on the
        // WebSocket's affair.
        disconnect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
        socket.setReadBufferSize(static_cast<qint64>(maxWebSocketMessageBytes) + HttpLimits::maxHeadBytes);
        new ClientFrames(socket, headBytes);
        webSockets_.handleConnection(&socket);
    };
    connect(&tcp_, &QTcpServer::newConnection, this, [this] {
        while (tcp_.hasPendingConnections()) accept(*tcp_.nextPendingConnection());
    });
    connect(&webSockets_, &QWebSocketServer::newConnection, this, [this] {
        while (webSockets_.hasPendingConnections()) acceptWebSocket(*webSockets_.nextPendingConnection());
    });
}

HttpListener::~HttpListener() {
    // Sockets that go with the members still reach the `destroyed` handler of `accept`, which must
    // not call out of a listener that is ending. `held_` is declared before `tcp_`, so it is still
    // there for that handler.
    onDeserted = nullptr;
    for (QWebSocket* socket : findChildren<QWebSocket*>()) {
        QObject::disconnect(socket, &QWebSocket::disconnected, nullptr, nullptr); // no feature hears of the end
        delete socket;
    }
}

quint16 HttpListener::listen(const QHostAddress& address, quint16 port) {
    if (tcp_.listen(address, port)) return tcp_.serverPort();
    const QString problem =
        tcp_.serverError() == QAbstractSocket::AddressInUseError ? "the port is already in use" : tcp_.errorString();
    throw std::runtime_error(
        QString("cannot listen on %1:%2: %3").arg(address.toString()).arg(port).arg(problem).toStdString());
}

void HttpListener::accept(QTcpSocket& socket) {
    const QHostAddress client = clientOf(socket.peerAddress());
    const auto isOfClient = [&client](const Held& held) { return held.client == client; };
    // A client at its own limit can only displace a connection of its own, not another client's.
    // With 64 held by it and 480 in all, dropping one leaves 63 and 479, so the second test passes
    // without closing another.
    const bool fitsClient =
        std::count_if(held_.begin(), held_.end(), isOfClient) < maxConnectionsPerClient || makeRoom(isOfClient);
    const bool fits = fitsClient && (std::ssize(held_) < maxConnections || makeRoom([](const Held&) { return true; }));
    if (!fits) {
        socket.abort();
        socket.deleteLater();
        return;
    }
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    held_.push_back({&socket, client, new HttpConnection(socket, http)});
    connect(&socket, &QTcpSocket::disconnected, &socket, &QObject::deleteLater);
    // On a child, since a WebSocket that takes the socket over may cut the socket's own connections.
    connect(new QObject(&socket), &QObject::destroyed, this, [this, &socket] {
        // The socket is already being destroyed here, so only its address is compared.
        const auto found =
            std::find_if(held_.begin(), held_.end(), [&](const Held& held) { return held.socket == &socket; });
        if (found == held_.end()) return; // made room for another
        held_.erase(found);
        if (held_.empty() && onDeserted) onDeserted();
    });
}

bool HttpListener::makeRoom(const std::function<bool(const Held&)>& counts) {
    std::optional<std::chrono::milliseconds> longest;
    auto chosen = held_.end();
    for (auto held = held_.begin(); held != held_.end(); ++held) {
        // The pointer is null once the socket has become a WebSocket, which therefore is never
        // chosen. Of equally quiet ones, the earliest accepted is.
        const auto quiet = held->http && counts(*held) ? held->http->quietTime() : std::nullopt;
        if (quiet && (!longest || *quiet > *longest)) longest = quiet, chosen = held;
    }
    if (chosen == held_.end()) return false;
    QTcpSocket* const socket = chosen->socket;
    // Erased before the abort, so that the count is right at once, and the later `destroyed`
    // handler finds nothing and does not report the listener as deserted.
    held_.erase(chosen);
    socket->abort(); // its client opens another when it has more to ask, or takes again what it left
    return true;
}

void HttpListener::acceptWebSocket(QWebSocket& socket) {
    // Makes it a child of the listener, where the destructor looks for it; `webSockets_` is a
    // member without a parent.
    socket.setParent(this);
    socket.setMaxAllowedIncomingFrameSize(maxWebSocketMessageBytes);
    socket.setMaxAllowedIncomingMessageSize(maxWebSocketMessageBytes);
    // Connected before the handler runs, since the handler may close the socket straight away.
    connect(&socket, &QWebSocket::disconnected, &socket, &QObject::deleteLater);
    onWebSocket(socket);
}

} // namespace korvi::server
