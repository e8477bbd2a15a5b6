#pragma once

#include "engine/core/Json.h"

#include <QTcpServer>

namespace korvi::test {

/// A host that takes every connection and never answers, as a stalled server or a half-dead link does. What it is
/// sent is read and dropped, so the peer's writes go through; each connection is held until `close`.
class SilentListener {
public:
    /// On a port chosen at run time, or on the one given, such as that of a stopped `LocalServer`.
    explicit SilentListener(quint16 port = 0);
    ~SilentListener() { close(); }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;

    quint16 port() const { return port_; }
    /// "http://127.0.0.1:PORT" and the path.
    QString url(const QString& path = {}) const;
    /// Taken so far, closed ones included.
    int connections() const { return connections_; }
    /// Bytes read and dropped so far.
    qint64 received() const { return received_; }
    /// Taken and not yet closed by the peer.
    int openConnections() const { return connections_ - closed_; }
    /// Frees the port and ends every connection, which the peers then see as closed.
    void close();

    /// Settings that turn the game's time-outs down to that many seconds, so that a wait here ends quickly.
    static Json shortTimeouts(double seconds = 1);

private:
    QTcpServer listener_;
    quint16 port_ = 0;
    int connections_ = 0;
    int closed_ = 0;
    qint64 received_ = 0;
};

} // namespace korvi::test
