/*
 * Holds the tables of routes, WebSocket paths and operator's commands, and runs the handler that
 * fits. For a request, `bodyLimit` judges the head before the body comes, and `answer` later finds
 * the route anew, checks the session, parses the body and calls the handler. Handlers of all three
 * kinds run inside `db.transaction`. What they throw becomes a reply in `answer`, a line in the
 * log in `guarded`, and is left to the caller in `runCommand`.
 */
#include "core/Server.h"

#include <QJsonDocument>
#include <QUrl>
#include <QWebSocket>

namespace korvi::server {
namespace {

// Empty parts are dropped from patterns and paths alike, so a trailing or doubled slash makes no
// difference to the match.
QStringList segmentsOf(const QString& path) { return path.split('/', Qt::SkipEmptyParts); }

/// The segments at the pattern's `{}` marks, if the path fits.
std::optional<QStringList> match(const QStringList& pattern, const QStringList& segments) {
    if (pattern.size() != segments.size()) return std::nullopt;
    QStringList parameters;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        // Decoded only after the split, so `%2F` does not begin a new segment; a parameter may
        // therefore itself contain a slash. Fixed segments are compared as they were sent.
        if (pattern[index] == "{}")
            parameters << QUrl::fromPercentEncoding(segments[index].toUtf8());
        else if (pattern[index] != segments[index])
            return std::nullopt;
    }
    return parameters;
}

bool fitsUsage(const QString& usage, qsizetype wordCount) {
    // Words are counted by spaces, the command's name included: `name <a> <b> [c]` takes 3 or 4.
    // So a placeholder must not contain a space, and each optional word needs its own bracket.
    // `...` lifts the upper limit only.
    const qsizetype most = usage.count(' ') + 1;
    return wordCount >= most - usage.count('[') && (wordCount <= most || usage.contains("..."));
}

/// Every request of the API but an upload takes a JSON object or no body; what else comes is refused here, once, so
/// that no route takes it for an empty object.
bool takesJson(const QString& path, qint64 maxBodyBytes) {
    return path.startsWith("/v1/") && maxBodyBytes == HttpLimits::maxJsonBytes;
}

} // namespace

QJsonObject Server::jsonBodyOf(const Route& route, const Request& request) {
    const QJsonDocument document = QJsonDocument::fromJson(request.body);
    // An empty body passes and gives an empty object, as does an upload that is not JSON.
    if (takesJson(request.path, route.maxBodyBytes) && !request.body.isEmpty() && !document.isObject())
        throw Failure(400, "The body must be a JSON object");
    return document.object();
}

Server::Server(const QDir& folder, QString baseUrl)
    : dataFolder(folder), baseUrl(std::move(baseUrl)), db(folder.filePath("korvi.sqlite")), users(db) {
    command("help", "List the commands.", [this](const QStringList&) { return describeCommands(); });
    openRoute("GET", "/v1/ping", [](const Request&) { return Reply::ok(); });
}

Server::~Server() {
    while (!services_.empty()) services_.pop_back(); // the last made may use the earlier ones
}

void Server::route(const QByteArray& method, const QString& pattern, Handler handler, qint64 maxBodyBytes) {
    // Routes are tried in the order they were added, so a pattern with a fixed segment must come
    // before one that has `{}` in that place.
    routes_.push_back({method, segmentsOf(pattern), std::move(handler), true, maxBodyBytes});
}

void Server::openRoute(const QByteArray& method, const QString& pattern, Handler handler) {
    routes_.push_back({method, segmentsOf(pattern), std::move(handler), false});
}

// Looked up as a whole, without `{}` marks; a second handler for the same path replaces the first.
void Server::socket(const QString& path, SocketHandler handler) { sockets_[segmentsOf(path)] = std::move(handler); }

void Server::command(const QString& usage, const QString& help, CommandHandler handler) {
    commands_[usage.section(' ', 0, 0)] = {usage, help, std::move(handler)};
}

void Server::guarded(const std::function<void()>& work) {
    try {
        db.transaction(work);
    } catch (const std::exception& error) {
        // Logged and not passed on, as no reply is waiting for the result. The `%s` keeps a
        // percent sign in the message from being read as a format.
        qWarning("%s", error.what());
    }
}

const Server::Route& Server::findRoute(Request& request) const {
    const QStringList segments = segmentsOf(request.path);
    for (const Route& route : routes_) {
        const auto parameters = match(route.segments, segments);
        // A path that fits under another method is passed over as well, so a wrong method ends in
        // the 404.
        if (!parameters || route.method != request.method) continue;
        request.parameters = *parameters;
        return route;
    }
    throw Failure(404, "No such request");
}

Reply Server::answer(Request& request) {
    try {
        const Route& route = findRoute(request);
        // Comes before the body is parsed, so a client without a valid session hears of that first
        // and not of its JSON.
        if (route.needsSession) request.userId = users.authenticate(request.headers.value("authorization"));
        request.json = jsonBodyOf(route, request);
        Reply reply;
        db.transaction([&] { reply = route.handler(request); });
        return reply;
    } catch (const Failure& failure) {
        // Must stand before the general clause: `Failure` is a `std::exception` too and would
        // otherwise become a 500.
        return Reply::failed(failure);
    } catch (const std::exception& error) {
        // The details go to the log alone; the client gets a general message.
        qWarning("%s", error.what());
        return Reply::failed({500, "The server could not do that"});
    }
}

qint64 Server::bodyLimit(Request& request) {
    const Route* route = nullptr;
    try {
        route = &findRoute(request);
    } catch (const Failure&) {
        return HttpLimits::maxJsonBytes; // and then a 404
    }
    // Only a route with a larger limit checks the session this early, so that a stranger is
    // refused before a large body is taken in. `answer` checks again, and it is there that
    // `userId` is set.
    if (route->maxBodyBytes > HttpLimits::maxJsonBytes && route->needsSession)
        users.authenticate(request.headers.value("authorization"));
    return route->maxBodyBytes;
}

void Server::connectSocket(QWebSocket& socket) {
    const auto found = sockets_.find(segmentsOf(socket.requestUrl().path()));
    if (found == sockets_.end()) return socket.close(QWebSocketProtocol::CloseCodePolicyViolated, "No such socket");
    guarded([&] { found->second(socket); });
}

QString Server::runCommand(const QStringList& words) {
    // An empty list gives an empty name here instead of reading past the end.
    const auto found = commands_.find(words.value(0));
    if (found == commands_.end()) throw Failure(404, "no such command; try 'help'");
    const Command& command = found->second;
    if (!fitsUsage(command.usage, words.size())) throw Failure(400, "usage: " + command.usage);
    QString output;
    db.transaction([&] { output = command.handler(words.mid(1)); });
    return output;
}

QString Server::describeCommands() const {
    constexpr int usageWidth = 30;
    QStringList lines;
    // Padding does not shorten a usage over 30 characters, so the added space is what keeps it
    // apart from its help.
    for (const auto& [name, command] : commands_) lines << command.usage.leftJustified(usageWidth) + ' ' + command.help;
    return lines.join('\n');
}

} // namespace korvi::server
