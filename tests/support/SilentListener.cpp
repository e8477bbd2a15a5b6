/*
 * Accepts connections on the local host, counts and discards what they send, and never writes
 * back. The sockets stay children of `listener_` even after the peer has closed them, until
 * `close` deletes them.
 */
#include "support/SilentListener.h"

#include <QTcpSocket>
#include <stdexcept>

namespace korvi::test {

SilentListener::SilentListener(quint16 port) {
    if (!listener_.listen(QHostAddress::LocalHost, port))
        throw std::runtime_error("cannot listen: " + listener_.errorString().toStdString());
    // Kept apart because the listener reports port 0 once closed, while `port` and `url` still
    // have to name the old one.
    port_ = listener_.serverPort();
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = listener_.nextPendingConnection()) {
            ++connections_;
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { received_ += socket->readAll().size(); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this] { ++closed_; });
        }
    });
}

QString SilentListener::url(const QString& path) const { return "http://127.0.0.1:" + QString::number(port_) + path; }

void SilentListener::close() {
    listener_.close();
    for (QTcpSocket* socket : listener_.findChildren<QTcpSocket*>()) {
        // Aborting an open socket emits `disconnected`, which raises `closed_`, so
        // `openConnections` drops to 0. A second `close` finds no sockets left.
        socket->abort();
        delete socket;
    }
}

Json SilentListener::shortTimeouts(double seconds) {
    return {{"server", {{"requestTimeout", seconds}, {"downloadTimeout", seconds}}}};
}

} // namespace korvi::test
