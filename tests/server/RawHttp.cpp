/*
 * Drives a real `korvi-server` process from outside and speaks HTTP and WebSocket to it byte by
 * byte. `RawHttp` blocks on its own socket, while `waitUntil` runs the event loop for sockets that
 * need it. Both ways of starting a server ask for port 0 and read the first line of its stdout:
 * `startRefused` takes such a line as proof that the server started, and `ServerWithOptions` takes
 * the URL from it.
 */
#include "server/RawHttp.h"

#include "support/Device.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <poll.h>
#include <sys/resource.h>

namespace korvi::test {

bool waitUntil(const std::function<bool()>& condition, int limit) {
    const QDeadlineTimer deadline(limit);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, static_cast<int>(deadline.remainingTime()));
    // Asks once more, since the last events before the deadline may have fulfilled it. The
    // condition therefore runs at least twice and must bear repeating.
    return condition();
}

QByteArray clientFrame(const QByteArray& payload, bool isMasked, char first) {
    const QByteArray mask = "\x01\x02\x03\x04";
    constexpr int twoByteLength = 126;
    // Up to 125 bytes, the length fits in the frame's second byte. From 126 on, that byte holds
    // 126 and two bytes follow, the high one first: 300 gives 126, 0x01, 0x2c.
    const bool isLong = payload.size() >= twoByteLength;
    QByteArray frame(1, first);
    frame += static_cast<char>((isMasked ? 0x80 : 0) | (isLong ? twoByteLength : payload.size()));
    if (isLong)
        frame += QByteArray(1, static_cast<char>(payload.size() >> 8)) + static_cast<char>(payload.size() & 0xff);
    if (!isMasked) return frame + payload;
    frame += mask;
    // The four mask bytes repeat over the payload, so the byte at index 5 is combined with mask
    // byte 1.
    for (qsizetype index = 0; index < payload.size(); ++index) frame += payload[index] ^ mask[index % mask.size()];
    return frame;
}

RawHttp::RawHttp(const QString& serverUrl, const QHostAddress& from) {
    const QUrl url(serverUrl);
    if (!from.isNull()) socket.bind(from);
    socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
    socket.waitForConnected();
}

RawHttp::Reply RawHttp::reply() {
    Reply reply;
    // Looks at what is buffered before it waits, so a reply that arrived before the connection
    // closed can still be read afterwards.
    const auto waitFor = [this](qint64 bytes, const QByteArray& end) {
        while (socket.bytesAvailable() < bytes || (!end.isEmpty() && !socket.peek(1 << 20).contains(end)))
            if (!socket.waitForReadyRead()) return false;
        return true;
    };
    if (!waitFor(0, "\r\n\r\n")) return reply;
    const QByteArray start = socket.peek(1 << 20);
    // Takes the head alone and leaves the body, and any replies behind it, in the buffer for later
    // reads.
    reply.head = socket.read(start.indexOf("\r\n\r\n") + 4);
    const qsizetype lengthAt = reply.head.toLower().indexOf("content-length: ");
    const qint64 length = reply.head.mid(lengthAt + 16).split('\r').first().toLongLong();
    if (!waitFor(length, {})) return reply;
    // Set only once the whole body is there, so a reply cut off in its body keeps status 0
    // although its head is filled in.
    reply.status = reply.head.split(' ').value(1).toInt();
    reply.body = socket.read(length);
    return reply;
}

bool RawHttp::waitForClose(int limit) {
    // The state is checked first because `waitForDisconnected` gives false on a socket that is
    // already closed.
    return socket.state() == QAbstractSocket::UnconnectedState || socket.waitForDisconnected(limit);
}

bool RawHttp::waitForCutOff(int limit) {
    // Polls the descriptor itself, so that Qt reads nothing meanwhile. `poll` reports errors and
    // hang-ups even when they are not asked for.
    pollfd ends{.fd = static_cast<int>(socket.socketDescriptor()), .events = POLLRDHUP, .revents = 0};
    return poll(&ends, 1, limit) == 1;
}

std::pair<int, QString> startRefused(const QStringList& options) {
    const QTemporaryDir folder;
    QProcess server;
    server.start(programPath("korvi-server"),
                 QStringList{"--data", folder.path(), "--listen", "127.0.0.1:0"} + options);
    // The wait has no time limit; it fails when the process ends, which is how a refusal leaves
    // the loop.
    while (!server.canReadLine() && server.waitForReadyRead(-1)) {
    } // until it listens or has ended
    if (server.canReadLine()) {
        server.kill();
        server.waitForFinished(-1);
        return {-1, {}};
    }
    server.waitForFinished(-1);
    return {server.exitCode(), server.readAllStandardError()};
}

ServerWithOptions::ServerWithOptions(const QStringList& options, int descriptorLimit) {
    // The server's errors go to the test's own output, while its stdout stays readable here for
    // the URL.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (descriptorLimit > 0)
        process_.setChildProcessModifier([descriptorLimit] {
            // Runs in the child before the server's program starts, so this process keeps its own
            // limit. The hard limit falls with the soft one, so that an unprivileged server cannot
            // raise it again.
            const rlimit limit{static_cast<rlim_t>(descriptorLimit), static_cast<rlim_t>(descriptorLimit)};
            setrlimit(RLIMIT_NOFILE, &limit);
        });
    process_.start(programPath("korvi-server"),
                   QStringList{"--data", dataFolder(), "--listen", "127.0.0.1:0"} + options);
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(-1)) throw std::runtime_error("korvi-server did not start");
    // The URL is the last word of the line, whatever text comes before it.
    url_ = QString(process_.readLine()).trimmed().section(' ', -1);
}

int ServerWithOptions::descriptors() const {
    // Links to sockets and pipes point at no real path, and `QDir` lists such links only with
    // `System`.
    return static_cast<int>(QDir(QString("/proc/%1/fd").arg(process_.processId()))
                                .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                                .size());
}

qint64 ServerWithOptions::memory(const char* figure) const {
    QFile status(QString("/proc/%1/status").arg(process_.processId()));
    status.open(QIODevice::ReadOnly);
    // Each line is a name, a colon and a figure: "VmRSS:   5120 kB" gives 5120. The colon in the
    // comparison rules out longer names with the same beginning. Gives -1 when no line fits.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(figure) + ':'))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ')[0].toLongLong();
    return -1;
}

ServerWithOptions::~ServerWithOptions() {
    // Asks the server to end and waits for it before the members go, so its data folder is removed
    // only after it has stopped. Each test that uses this class thereby also checks for an orderly
    // exit.
    process_.terminate();
    process_.waitForFinished(-1);
    EXPECT_EQ(process_.exitCode(), 0);
}

} // namespace korvi::test
