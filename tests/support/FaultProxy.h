#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>

#include <optional>

namespace korvi::test {

/// An HTTP proxy on a loopback port chosen at run time, in front of a real server, that passes everything on as it
/// came except the one request that a rule picks: that one it holds back, drops or answers slowly. A WebSocket that
/// is opened through it (the relay, the chat, push) is passed on untouched once upgraded.
///
///     FaultProxy proxy(server.url());
///     Device game(proxy.options());
///     proxy.arm({"PUT", "/v1/game/endgame", 1, FaultProxy::Fault::hold}); // the first report waits for release()
///
/// The proxy works while the test's event loop runs, which `Device` and `Duel` keep running as they wait.
class FaultProxy {
public:
    enum class Fault {
        /// Held until `release`, then passed on, even when the client has given up on it meanwhile.
        hold,
        /// The connection is closed before the request reaches the server.
        dropRequest,
        /// The server gets the request and answers; the connection is closed before the answer reaches the client.
        dropReply,
        /// The answer's head goes at once, its body at `bytesPerSecond`.
        trickle,
    };
    struct Rule {
        QByteArray method;
        /// Without the query.
        QString path;
        /// Which such request: 1 for the first.
        int nth = 1;
        Fault fault = Fault::hold;
        double bytesPerSecond = 100;
    };

    explicit FaultProxy(const QString& serverUrl);
    ~FaultProxy();
    FaultProxy(const FaultProxy&) = delete;
    FaultProxy& operator=(const FaultProxy&) = delete;

    /// "http://127.0.0.1:PORT" and the path.
    QString url(const QString& path = {}) const;
    /// For a `Device` whose requests are to pass here.
    QStringList options() const { return {"--server", url()}; }

    /// Each rule acts once, on the request that it picks.
    void arm(const Rule& rule) { rules_.append({rule, false}); }
    /// Passes on every request that is held until now.
    void release();
    /// Requests of that method and path that have arrived so far, the held and dropped ones included.
    int count(const QByteArray& method, const QString& path) const {
        return counts_.value(method + ' ' + path.toUtf8());
    }
    /// Rules that have acted so far.
    int fired() const;
    /// Requests held at the moment.
    int holding() const;

private:
    class Link;
    friend class Link;
    const Rule* ruleFor(const QByteArray& method, const QString& path);

    QTcpServer listener_;
    QString host_;
    quint16 port_ = 0;
    QList<std::pair<Rule, bool>> rules_; // with whether it has acted
    QMap<QByteArray, int> counts_;
    QList<Link*> links_;
};

} // namespace korvi::test
