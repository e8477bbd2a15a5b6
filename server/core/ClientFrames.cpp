#include "core/ClientFrames.h"

#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>

#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

namespace korvi::server {
namespace {

constexpr quint8 maskBit = 0x80;
constexpr qint64 maskBytes = 4;
constexpr quint8 twoByteLength = 126, eightByteLength = 127;
/// The close frame of a protocol error (status 1002), as a server sends it: unmasked.
constexpr char protocolError[] = {'\x88', '\x02', '\x03', '\xea'};
/// Bytes. No connection carries a frame this long, which the WebSocket would refuse as too large anyway; and the count
/// of where the next frame begins must not run past what it can hold.
constexpr qint64 longestFrame = qint64(1) << 62;

/// The states of a TCP connection (Linux's numbers) once the peer's FIN has come: close-wait, last-ack, closing and
/// time-wait.
constexpr quint8 afterPeersEnd[] = {8, 9, 11, 6};

/// Of the extended payload length, from the second byte of the header.
qint64 lengthBytesOf(quint8 second) {
    const quint8 shortLength = second & ~maskBit;
    return shortLength == twoByteLength ? 2 : shortLength == eightByteLength ? 8 : 0;
}

/// From a whole header without its mask; negative for a length that does not fit.
qint64 payloadOf(const QByteArray& header) {
    const char* length = header.constData() + 2;
    switch (lengthBytesOf(static_cast<quint8>(header[1]))) {
    case 2: return qFromBigEndian<quint16>(length);
    case 8: return static_cast<qint64>(qFromBigEndian<quint64>(length));
    default: return static_cast<quint8>(header[1]) & ~maskBit;
    }
}

} // namespace

ClientFrames::ClientFrames(QTcpSocket& socket, qint64 headBytes) : QObject(&socket), socket_(socket) {
    const qint64 taken = bytesTaken();
    if (taken < 0) return; // not a TCP socket of Linux's: left as it is
    nextFrame_ = taken - socket.bytesAvailable() + headBytes;
    connect(&socket, &QTcpSocket::readyRead, this, &ClientFrames::check);
    check();
}

void ClientFrames::check() {
    const qint64 taken = bytesTaken();
    const qint64 waiting = socket_.bytesAvailable();
    const qint64 start = taken - waiting; // in the stream, of what waits to be read
    // Peeked once, when a header is first due: a peek for each header would copy all that lies before it again, which
    // a buffer full of small frames would make a long stall.
    QByteArray seen;
    while (true) {
        const qint64 lengthBytes = header_.size() < 2 ? 0 : lengthBytesOf(static_cast<quint8>(header_[1]));
        const qint64 wanted = 2 + lengthBytes - header_.size();
        if (wanted == 0) {
            nextFrame_ += header_.size() + maskBytes + payloadOf(header_);
            header_.clear();
            continue;
        }
        const qint64 at = nextFrame_ + header_.size() - start;
        if (taken < 0 || at < 0) return loseTrack();
        if (at >= waiting) return;
        if (seen.isEmpty()) seen = socket_.peek(waiting);
        header_ += seen.mid(at, wanted);
        if (header_.size() >= 2 && !(static_cast<quint8>(header_[1]) & maskBit)) return refuse();
        // The top bit of its length was set, or it is longer than any.
        if (header_.size() == 2 + 8 && (payloadOf(header_) < 0 || payloadOf(header_) > longestFrame)) return refuse();
    }
}

qint64 ClientFrames::bytesTaken() const {
    const int descriptor = static_cast<int>(socket_.socketDescriptor());
    // Received first and last alike: nothing came between, so what waited belongs with it.
    for (int attempt = 0; attempt < 8; ++attempt) {
        tcp_info before{}, after{};
        socklen_t size = sizeof before;
        int waiting = 0;
        if (getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &before, &size) != 0 || size < sizeof before ||
            ioctl(descriptor, SIOCINQ, &waiting) != 0 ||
            getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &after, &size) != 0)
            return -1;
        if (before.tcpi_bytes_received != after.tcpi_bytes_received) continue;
        // A FIN that has come is counted as received, as a byte of its own, but not as waiting.
        const bool hasEnded =
            std::find(std::begin(afterPeersEnd), std::end(afterPeersEnd), after.tcpi_state) != std::end(afterPeersEnd);
        return static_cast<qint64>(after.tcpi_bytes_received) - (hasEnded ? 1 : 0) - waiting;
    }
    return -1;
}

/// Only what the kernel tells could bring it about, not what the client sends: the check ends, and the connection is
/// left to the WebSocket, rather than cut off on a guess.
void ClientFrames::loseTrack() {
    qWarning("lost track of a WebSocket's frames; those that follow are not checked");
    disconnect(&socket_, nullptr, this, nullptr);
}

/// What comes from then on is thrown away before the WebSocket, which reads later, can take it.
void ClientFrames::refuse() {
    disconnect(&socket_, nullptr, this, nullptr);
    const auto discard = [this] { socket_.skip(socket_.bytesAvailable()); };
    connect(&socket_, &QTcpSocket::readyRead, this, discard);
    discard();
    socket_.write(protocolError, sizeof protocolError);
    socket_.disconnectFromHost();
}

} // namespace korvi::server
