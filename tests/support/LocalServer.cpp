/*
 * Runs a real `korvi-server` as a child process over a temporary data folder, so that a test can
 * control it, question it over HTTP and run operator commands on its data. `start` reads the
 * address from the first line the server prints and keeps it in `url_`, on which the HTTP calls
 * and a later `start` rely. `stop` checks for a clean exit, and `kill` does without that check.
 * HTTP calls wait by running the event loop, so the test's own sockets and slots go on being
 * served meanwhile.
 */
#include "support/LocalServer.h"

#include "engine/core/Settings.h"
#include "support/Device.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <csignal>

namespace korvi::test {

LocalServer::LocalServer() {
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start();
}

void LocalServer::start() {
    // `url_` is empty the first time, so the port is 0 and the system picks a free one. Afterwards
    // it ends in, say, :40123, and 40123 is asked for again.
    const QString address = "127.0.0.1:" + QString::number(QUrl(url_).port(0));
    process_.start(programPath("korvi-server"), {"--data", dataFolder(), "--listen", address});
    // Part of a line is not enough, so this goes on waiting; a false return means that the process
    // has ended or never ran.
    while (!process_.canReadLine())
        if (!process_.waitForReadyRead(-1)) throw std::runtime_error("korvi-server did not start; is it built?");
    url_ = QString(process_.readLine()).trimmed().section(' ', -1);
}

void LocalServer::stop() {
    if (process_.state() == QProcess::NotRunning) return;
    // A stopped process keeps SIGTERM pending until it continues, so the endless wait below would
    // hang on a frozen server.
    thaw();
    process_.terminate();
    process_.waitForFinished(-1);
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
}

void LocalServer::kill() {
    process_.kill(); // a frozen one too, without a moment to act on what it holds
    // Leaves the state at NotRunning, so a later `stop`, the destructor's included, returns before
    // its exit checks.
    process_.waitForFinished(-1);
}

void LocalServer::freeze() {
    // Without a process the id is 0, and a signal sent to 0 would stop the test's own process
    // group.
    if (process_.state() == QProcess::Running) ::kill(static_cast<pid_t>(process_.processId()), SIGSTOP);
}

void LocalServer::thaw() {
    if (process_.state() == QProcess::Running) ::kill(static_cast<pid_t>(process_.processId()), SIGCONT);
}

void LocalServer::useInEngine() const { settings().overlay({{"server", {{"url", toJson(url_)}}}}); }

QString LocalServer::operate(const QStringList& command, const QStringList& options) const {
    QProcess process;
    process.start(programPath("korvi-server"),
                  QStringList{"--data", dataFolder()} + options + QStringList{"--"} + command);
    process.waitForFinished(-1);
    if (process.exitCode() != 0) throw std::runtime_error(process.readAllStandardError().toStdString());
    return QString(process.readAllStandardOutput()).trimmed();
}

QStringList LocalServer::userIds() const {
    QStringList ids;
    for (const QString& line : operate({"users"}).split('\n', Qt::SkipEmptyParts)) ids << line.section('\t', 0, 0);
    return ids;
}

LocalServer::Answer LocalServer::request(const QByteArray& method, const QString& path, const Json& body,
                                         const QString& token) const {
    return send(method, path, "application/json", body.is_null() ? QByteArray() : jsonText(body).toUtf8(), token);
}

LocalServer::Answer LocalServer::send(const QByteArray& method, const QString& path, const QByteArray& contentType,
                                      const QByteArray& body, const QString& token, const QByteArray& coinBook) const {
    QNetworkRequest outgoing(QUrl(url_ + path));
    outgoing.setRawHeader("Content-Type", contentType);
    if (!token.isEmpty()) outgoing.setRawHeader("authorization", token.toUtf8());
    if (!coinBook.isEmpty()) outgoing.setRawHeader("coin-book", coinBook);
    QNetworkAccessManager network;
    // The reply belongs to `network` and dies with it, so its content is copied out before
    // returning.
    QNetworkReply* reply = network.sendCustomRequest(outgoing, method, body);
    while (!reply->isFinished()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const QByteArray bytes = reply->readAll();
    // An HTTP error comes back as its status; without a response the attribute is unset and
    // converts to 0.
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), bytes, parseJson(bytes)};
}

LocalServer::Account LocalServer::signIn(const QString& name, const QString& deviceToken) const {
    constexpr int guest = 3;
    const Json body{
        {"name", toJson(name)}, {"socialId", toJson(name)}, {"deviceToken", toJson(deviceToken)}, {"loginType", guest}};
    const Json data = request("POST", "/v1/user/socialLogin", body).body.at("data");
    return {jsonField<QString>(data.at("user"), "_id"), jsonField<QString>(data, "sessionToken")};
}

} // namespace korvi::test
