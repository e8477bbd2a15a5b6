#pragma once

#include <QObject>

class QTcpSocket;

namespace korvi::server {

/// Watches what a WebSocket's client sends, ahead of the WebSocket that reads it, and ends the connection with a
/// protocol error at the first frame that comes unmasked: a client must mask every frame, so that what it sends cannot
/// be read by a proxy on the way as a request of its own. Qt's WebSocket takes such frames as they come.
///
/// It reads nothing off the socket. Each byte is looked at when it arrives, which the socket tells its first listener
/// of before the WebSocket, which reads in a later turn of the event loop, can take it. Where in the stream the
/// socket's buffer begins is what the kernel has received less what is still waiting in it.
class ClientFrames : public QObject {
public:
    /// `headBytes`: those of the upgrade request, at the start of what waits to be read.
    ClientFrames(QTcpSocket& socket, qint64 headBytes);

private:
    void check();
    /// What has been read from the socket since it was made; -1 when the kernel does not say.
    qint64 bytesTaken() const;
    void refuse();
    void loseTrack();

    QTcpSocket& socket_;
    /// Where the frame under way begins, counted in the bytes received since the connection was made.
    qint64 nextFrame_ = 0;
    /// What has come of its header, up to its mask.
    QByteArray header_;
};

} // namespace korvi::server
