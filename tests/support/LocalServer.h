#pragma once

#include "engine/core/Json.h"

#include <QProcess>
#include <QTemporaryDir>

namespace korvi::test {

/// A `korvi-server` with an empty data folder, on a port chosen at run time. An unclean exit fails the test.
class LocalServer {
public:
    struct Answer {
        int status = 0; // 0: no reply
        QByteArray bytes;
        Json body;
    };
    struct Account {
        QString id;
        QString token;
    };

    LocalServer();
    ~LocalServer() { stop(); }

    /// Again, on the same port and data.
    void start();
    void stop();
    /// As `kill -9`.
    void kill();
    /// Holds the process where it stands, as a hung machine would: connections stay open and nothing is answered.
    /// `stop` lets it go on first.
    void freeze();
    void thaw();

    const QString& url() const { return url_; }
    QString socketUrl(const QString& path) const { return "ws" + url_.mid(4) + path; }
    QString dataFolder() const { return folder_.path(); }
    /// For a `Device` that is to use this server.
    QStringList options() const { return {"--server", url_}; }
    /// Makes the running engine use this server.
    void useInEngine() const;

    /// Runs an operator's command, such as `{"ban", "Ann"}`, and gives what it prints. Throws what it says on
    /// standard error when it fails.
    QString operate(const QStringList& command, const QStringList& options = {}) const;
    /// The record of the user with that id, e-mail, user name or name.
    Json user(const QString& who) const { return parseJson(operate({"user", who})); }
    /// Of all accounts, oldest first.
    QStringList userIds() const;

    /// One request to the API, waited for. A null body sends none.
    Answer request(const QByteArray& method, const QString& path, const Json& body = {},
                   const QString& token = {}) const;
    /// `coinBook` names the game's run whose coins the request counts, as the game's header does.
    Answer send(const QByteArray& method, const QString& path, const QByteArray& contentType, const QByteArray& body,
                const QString& token, const QByteArray& coinBook = {}) const;
    /// Signs in the guest of that name, who is made on first use.
    Account signIn(const QString& name, const QString& deviceToken = {}) const;

private:
    QTemporaryDir folder_;
    QProcess process_;
    QString url_;
};

} // namespace korvi::test
