#pragma once

#include "core/Database.h"
#include "core/HttpConnection.h"
#include "core/Request.h"
#include "core/Users.h"

#include <QDir>

#include <typeindex>

class QWebSocket;

namespace korvi::server {

/// What every feature builds on: the store, the users, and the tables of routes, sockets and commands.
/// A feature is a function `void addX(Server&)`, listed in `Features.cpp`. Everything runs on one thread.
class Server {
public:
    using Handler = std::function<Reply(const Request&)>;
    using SocketHandler = std::function<void(QWebSocket&)>;
    /// Gives what to print. Throws `Failure` to refuse.
    using CommandHandler = std::function<QString(const QStringList& arguments)>;

    /// `baseUrl` is the address at which clients reach the server, such as `http://127.0.0.1:27800`; replies name
    /// their links and pictures by it. An operator's command without a running server has none.
    explicit Server(const QDir& folder, QString baseUrl = {});
    ~Server();

    const QDir dataFolder;
    const QString baseUrl;
    Database db;
    Users users;

    /// A request of a signed-in player, such as `route("GET", "/v1/user/{}", ...)`. `{}` stands for one segment,
    /// a trailing slash is of no account, and the first route that fits is taken. Only a route that takes an upload
    /// may allow a body larger than a JSON one.
    void route(const QByteArray& method, const QString& pattern, Handler handler,
               qint64 maxBodyBytes = HttpLimits::maxJsonBytes);
    /// The same without a session.
    void openRoute(const QByteArray& method, const QString& pattern, Handler handler);
    /// Is given each new WebSocket on that path, and must authenticate it. The server deletes a socket once it has
    /// disconnected: hold it by `QPointer`, and run its slots through `guarded`.
    void socket(const QString& path, SocketHandler handler);
    /// An operator's subcommand, such as `command("remote KEY [VALUE]", ...)`. The usage says how many arguments
    /// it takes; "..." allows more. It runs inside the server that is using the data folder, if there is one.
    void command(const QString& usage, const QString& help, CommandHandler handler);

    /// The server's one `T`, made on first use as `T(server)`: for a feature's state, and how features reach
    /// each other.
    template <class T>
    T& service() {
        for (const auto& [type, instance] : services_)
            if (type == typeid(T)) return *static_cast<T*>(instance.get());
        const auto made = std::make_shared<T>(*this);
        services_.emplace_back(typeid(T), made);
        return *made;
    }

    /// For slots and timers: runs the work as one transaction, and logs what it throws.
    void guarded(const std::function<void()>& work);

    Reply answer(Request& request);
    /// The most that the request's body may hold, from its head. Throws a 401 for a body larger than a JSON one
    /// when the head names no session that holds: only a signed-in player may make the server wait for that much.
    qint64 bodyLimit(Request& request);
    void connectSocket(QWebSocket& socket);
    /// Takes the command's name and arguments. Throws when it fails.
    QString runCommand(const QStringList& words);

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        Handler handler;
        bool needsSession = true;
        qint64 maxBodyBytes = HttpLimits::maxJsonBytes;
    };
    struct Command {
        QString usage;
        QString help;
        CommandHandler handler;
    };

    const Route& findRoute(Request& request) const;
    static QJsonObject jsonBodyOf(const Route& route, const Request& request);
    QString describeCommands() const;

    std::vector<Route> routes_;
    std::map<QStringList, SocketHandler> sockets_;
    std::map<QString, Command> commands_;
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

} // namespace korvi::server
