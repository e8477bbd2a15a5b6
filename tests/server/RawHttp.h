#pragma once

#include <QHostAddress>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>

namespace korvi::test {

/// Serves the sockets until the condition holds, for at most `limit` milliseconds. Gives the condition.
bool waitUntil(const std::function<bool()>& condition, int limit = 30'000);

/// One connection to the server that writes HTTP by hand, as a hostile client would.
class RawHttp {
public:
    struct Reply {
        int status = 0; // 0: the connection closed first
        QByteArray head;
        QByteArray body;
    };

    /// From that loopback address, such as 127.0.0.2, when one is given.
    explicit RawHttp(const QString& serverUrl, const QHostAddress& from = {});

    void send(const QByteArray& bytes) { socket.write(bytes), socket.flush(); }
    /// The next reply, read to the end of its body.
    Reply reply();
    /// False when the server keeps it open for `limit` milliseconds.
    bool waitForClose(int limit = 30'000);
    /// The same without reading anything, as a client that takes none of its replies. Sees only a reset, which
    /// comes when the server cuts the connection off with some of what was sent to it still unread.
    bool waitForCutOff(int limit = 30'000);

    QTcpSocket socket;
};

/// A WebSocket frame as a client sends it, masked as it must be, or not; `first` is its first byte (a whole text
/// frame by default). Of fewer than 64 KiB.
QByteArray clientFrame(const QByteArray& payload, bool isMasked = true, char first = '\x81');

/// A whole PNG picture of one red pixel, which an upload takes.
inline QByteArray onePixelPng() {
    return QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000000c49444154789c6"
                               "3f8cfc0000003010100c9fe92ef0000000049454e44ae426082");
}

/// Starts `korvi-server` on an empty data folder with options that it should refuse. Gives its exit code, -1 when it
/// started all the same, and what it wrote to stderr.
std::pair<int, QString> startRefused(const QStringList& options);

/// A `korvi-server` of its own on an empty data folder, with options that `LocalServer` does not give, and when one is
/// given, a lower limit of file descriptors than this process has.
class ServerWithOptions {
public:
    explicit ServerWithOptions(const QStringList& options, int descriptorLimit = 0);
    ~ServerWithOptions();

    const QString& url() const { return url_; }
    QString dataFolder() const { return folder_.path(); }
    qint64 processId() const { return process_.processId(); }
    /// The descriptors that it has open.
    int descriptors() const;
    /// A figure of its /proc status, such as "VmRSS", in KiB.
    qint64 memory(const char* figure) const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString url_;
};

} // namespace korvi::test
