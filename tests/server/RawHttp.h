#pragma once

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

    explicit RawHttp(const QString& serverUrl);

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

/// Starts `korvi-server` on an empty data folder with options that it should refuse. Gives its exit code, -1 when it
/// started all the same, and what it wrote to stderr.
std::pair<int, QString> startRefused(const QStringList& options);

/// A `korvi-server` of its own on an empty data folder, with options that `LocalServer` does not give.
class ServerWithOptions {
public:
    explicit ServerWithOptions(const QStringList& options);
    ~ServerWithOptions();

    const QString& url() const { return url_; }
    QString dataFolder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString url_;
};

} // namespace korvi::test
