#pragma once

#include <QMap>
#include <QPointer>
#include <QTcpServer>

#include <functional>

namespace korvi::test {

class LocalServer;

/// An HTTP server inside the test, for the replies that the real one never gives.
class ScriptedServer {
public:
    struct Request {
        QByteArray method;
        QString path;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    /// On a port chosen at run time, or on the one given, such as that of a stopped `LocalServer`.
    explicit ScriptedServer(quint16 port = 0);

    QString url(const QString& path = {}) const;
    static QByteArray reply(const QByteArray& body, int status = 200);
    /// Promises the whole body and sends half of it.
    static QByteArray cutOff(const QByteArray& body) { return reply(body).chopped(body.size() / 2); }

    using Script = std::function<QByteArray(const Request&)>;
    /// Passes each request on to the real server, and its reply back.
    static Script forwardingTo(const LocalServer& server);

    /// Gives the bytes to send back; the connection then closes.
    Script script = [](const Request&) { return reply("{}"); };
    /// Runs before each request is answered. A test that plays on inside it, running the games in a nested loop,
    /// holds that reply back until it returns.
    std::function<void(const Request&)> beforeAnswer = [](const Request&) {};
    /// While it holds for a request, that request is taken and left unanswered, as by a stalled server, until
    /// `release`. The games go on running meanwhile, unlike with `beforeAnswer`.
    std::function<bool(const Request&)> stalls = [](const Request&) { return false; };
    /// Answers the held requests, as a stalled server does when it goes on: each is played through the script, also
    /// one whose sender has given up on it meanwhile.
    void release();
    int heldCount() const { return static_cast<int>(held_.size()); }
    QList<Request> requests;

private:
    void serve(QTcpSocket& socket);

    struct Held {
        QPointer<QTcpSocket> socket;
        Request request;
    };
    QList<Held> held_;

    QTcpServer listener_;
};

} // namespace korvi::test
