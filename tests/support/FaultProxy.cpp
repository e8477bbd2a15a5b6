/*
 * Relays HTTP between each client and a server socket of its own, and lets an armed rule disturb a
 * single request. A Link gathers bytes until a request is whole, counts it, asks ruleFor for a
 * fault, then forwards, holds or ends. The answer comes back through fromServer, and done frees
 * the Link for the next request. Between the two busy_ stays set, so fault_ belongs to one
 * exchange. Everything runs from Qt signals on the event loop, and an upgraded connection skips
 * the parsing.
 */
#include "support/FaultProxy.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <stdexcept>

namespace korvi::test {
namespace {

constexpr int trickleTick = 50; // ms

/// Slower than a byte a tick, a byte at longer ticks.
int trickleTickAt(double bytesPerSecond) {
    // At 100 bytes per second the tick is 50 ms and trickle sends 5 bytes on each. At 10 a tick
    // would carry half a byte, so it becomes 1000 / 10 = 100 ms for one byte. The lower bound
    // keeps a rate of 0 from dividing by zero.
    return bytesPerSecond * trickleTick >= 1000 ? trickleTick
                                                : static_cast<int>(1000 / std::max(bytesPerSecond, 0.001));
}

struct Head {
    qsizetype size = -1; // with the blank line; -1 while incomplete
    QByteArrayList lines;
    QByteArray header(const QByteArray& name) const {
        // Skips the request or status line. Only the received name is lowered, so callers must ask
        // in lower case; trimming also removes the carriage return that the split leaves.
        for (const QByteArray& line : lines.mid(1))
            if (line.left(line.indexOf(':')).trimmed().toLower() == name)
                return line.mid(line.indexOf(':') + 1).trimmed();
        return {};
    }
};

Head readHead(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) return {};
    return {end + 4, bytes.left(end).split('\n')};
}

} // namespace

/// One client connection and its own connection to the server. Requests go one at a time: the next is read once the
/// answer to the last has been passed on.
class FaultProxy::Link : public QObject {
public:
    Link(FaultProxy& proxy, QTcpSocket* client) : proxy_(proxy), client_(client) {
        client_->setParent(this);
        server_ = new QTcpSocket(this);
        server_->connectToHost(proxy.host_, proxy.port_);
        connect(client_, &QTcpSocket::readyRead, this, [this] { fromClient(); });
        connect(server_, &QTcpSocket::readyRead, this, [this] { fromServer(); });
        // A request that the client gave up on still reaches the server, as one already on its way would.
        connect(client_, &QTcpSocket::disconnected, this, [this] {
            if (busy_ && !piping_) return void(clientGone_ = true);
            end();
        });
        connect(server_, &QTcpSocket::disconnected, this, [this] {
            // The close may be what completes an answer without a length, so the buffer is looked
            // at once more. A body still trickling goes on, and trickle ends the link afterwards.
            fromServer();
            if (!trickling_.isActive()) end();
        });
        connect(&trickling_, &QTimer::timeout, this, [this] { trickle(); });
    }

    bool isHeld() const { return held_; }
    void release() {
        if (!held_) return;
        held_ = false;
        forward();
    }

private:
    void fromClient() {
        if (piping_) return void(server_->write(client_->readAll()));
        request_ += client_->readAll();
        nextRequest();
    }

    void nextRequest() {
        if (busy_) return;
        const Head head = readHead(request_);
        if (head.size < 0) return;
        const qsizetype size = head.size + head.header("content-length").toLongLong();
        // The body must be complete as well, because a rule acts on whole requests. Bytes beyond
        // this size stay in request_ for the next turn.
        if (request_.size() < size) return;
        const QByteArrayList opening = head.lines.first().trimmed().split(' ');
        const QByteArray method = opening.value(0);
        const QString path = QUrl(QString::fromUtf8(opening.value(1))).path();
        outgoing_ = request_.left(size);
        request_.remove(0, size);
        busy_ = true;
        upgrading_ = !head.header("upgrade").isEmpty();
        // Counted before ruleFor is asked, since nth includes the present request: the first one
        // is compared as 1.
        ++proxy_.counts_[method + ' ' + path.toUtf8()];
        const Rule* rule = proxy_.ruleFor(method, path);
        // A copy, because arming another rule meanwhile may move the list's elements.
        fault_ = rule ? std::optional<Rule>(*rule) : std::nullopt;
        if (!fault_) return forward();
        if (fault_->fault == Fault::dropRequest) return end();
        if (fault_->fault != Fault::hold) return forward();
        held_ = true;
    }

    void forward() {
        server_->write(std::exchange(outgoing_, {}));
        // Set as soon as the upgrade request is sent, so the server's answer to it already passes
        // unparsed.
        if (upgrading_) piping_ = true;
    }

    void fromServer() {
        if (ended_) return;
        reply_ += server_->readAll();
        if (piping_) return void(client_->write(std::exchange(reply_, {})));
        const Head head = readHead(reply_);
        if (head.size < 0) return;
        const bool isOpen = server_->state() == QAbstractSocket::ConnectedState;
        const QByteArray length = head.header("content-length");
        // With a length, the answer is whole at head plus body: a head of 80 bytes and a length of
        // 20 need 100. Without one, it lasts until the server closes.
        if (length.isEmpty() ? isOpen : reply_.size() < head.size + length.toLongLong()) return;
        const qsizetype size = length.isEmpty() ? reply_.size() : head.size + length.toLongLong();
        QByteArray answer = reply_.left(size);
        reply_.remove(0, size);
        if (clientGone_ || (fault_ && fault_->fault == Fault::dropReply)) return end();
        if (fault_ && fault_->fault == Fault::trickle) {
            client_->write(answer.left(head.size));
            body_ = answer.mid(head.size);
            return trickling_.start(trickleTickAt(fault_->bytesPerSecond));
        }
        client_->write(answer);
        done();
    }

    void trickle() {
        const auto share =
            std::max<qsizetype>(1, static_cast<qsizetype>(fault_->bytesPerSecond * trickling_.interval() / 1000));
        client_->write(body_.left(share));
        body_.remove(0, std::min(share, body_.size()));
        if (!body_.isEmpty()) return;
        trickling_.stop();
        if (server_->state() != QAbstractSocket::ConnectedState) return end();
        done();
    }

    void done() {
        // The client may have left while the body was trickling, which the disconnect handler only
        // notes.
        if (clientGone_) return end();
        busy_ = false;
        fault_.reset();
        nextRequest();
    }

    void end() {
        // Closing the sockets below can raise their disconnected signals and lead back here, so
        // only the first call acts.
        if (std::exchange(ended_, true)) return;
        trickling_.stop();
        held_ = false;
        // An answer cut short, so that the client takes the closed connection as a failure: on one closed before any
        // answer it would send the request again.
        if (fault_ && (fault_->fault == Fault::dropRequest || fault_->fault == Fault::dropReply))
            client_->write("HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n");
        client_->flush();
        client_->disconnectFromHost();
        server_->abort();
        // Leaves the list first, so that the proxy's destructor does not delete it a second time.
        // Deletion is deferred because this often runs inside a signal from one of its own
        // sockets.
        proxy_.links_.removeOne(this);
        deleteLater();
    }

    FaultProxy& proxy_;
    QTcpSocket* client_;
    QTcpSocket* server_;
    QByteArray request_, outgoing_, reply_, body_;
    std::optional<Rule> fault_;
    QTimer trickling_;
    bool busy_ = false, held_ = false, upgrading_ = false, piping_ = false, clientGone_ = false, ended_ = false;
};

FaultProxy::FaultProxy(const QString& serverUrl) {
    const QUrl url(serverUrl);
    host_ = url.host();
    port_ = static_cast<quint16>(url.port(80));
    if (!listener_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen: " + listener_.errorString().toStdString());
    QObject::connect(&listener_, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = listener_.nextPendingConnection()) links_.append(new Link(*this, client));
    });
}

FaultProxy::~FaultProxy() {
    listener_.close();
    qDeleteAll(std::exchange(links_, {}));
}

QString FaultProxy::url(const QString& path) const {
    return "http://127.0.0.1:" + QString::number(listener_.serverPort()) + path;
}

void FaultProxy::release() {
    // Loops over a copy, so that a link which ends on the way cannot disturb the iteration.
    for (Link* link : QList<Link*>(links_)) link->release();
}

int FaultProxy::fired() const {
    return static_cast<int>(std::count_if(rules_.begin(), rules_.end(), [](const auto& rule) { return rule.second; }));
}

int FaultProxy::holding() const {
    return static_cast<int>(
        std::count_if(links_.begin(), links_.end(), [](const Link* link) { return link->isHeld(); }));
}

const FaultProxy::Rule* FaultProxy::ruleFor(const QByteArray& method, const QString& path) {
    const int seen = count(method, path);
    for (auto& [rule, hasActed] : rules_) {
        // nth counts from the proxy's start, not from arm: after two such requests, a rule for the
        // next one needs 3, and one with nth 1 does not act any more. If two rules pick the same
        // request, the one armed first takes it and the other stays unused.
        if (hasActed || rule.method != method || rule.path != path || rule.nth != seen) continue;
        hasActed = true;
        return &rule;
    }
    return nullptr;
}

} // namespace korvi::test
