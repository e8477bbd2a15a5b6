/*
 * Runs the server, or a single operator command if the command line holds one. To serve, it binds
 * the address, locks the data folder, builds the Server, connects the listener to it and runs the
 * event loop until a signal or, on request, until the clients are gone. A command is first offered
 * to a running server through Control, and is carried out in this process only if that gives no
 * answer. Errors travel as exceptions up to main, which prints them and returns 2.
 */
#include "Features.h"
#include "core/Control.h"
#include "core/HttpListener.h"
#include "core/Server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLockFile>
#include <QStandardPaths>

#include <csignal>

#include <sys/stat.h>

using namespace korvi::server;

namespace {

// The game's setting server.url. Below the ephemeral range (32768 and up on Linux), so that no outgoing connection can
// hold the port.
constexpr const char* defaultAddress = "127.0.0.1:27800";
constexpr int firstClientWait = 30'000; // milliseconds
constexpr int signalCheckInterval = 50; // milliseconds

// Set by the signal handler and polled by a timer, because a handler may do little more than write
// a flag of this type.
volatile std::sig_atomic_t stopRequested = 0;

[[noreturn]] void fail(const QString& message) { throw std::runtime_error(message.toStdString()); }

/// Names and chat come from players; their control characters must not reach the operator's terminal.
void print(QString text) {
    // Line breaks and tabs stay, since lists of values use them; any other control character, such
    // as escape, becomes a space.
    for (QChar& character : text)
        if (character.category() == QChar::Other_Control && character != '\n' && character != '\t') character = ' ';
    if (!text.isEmpty()) std::puts(qUtf8Printable(text));
    // Standard output to a pipe is held back in a buffer; flushing lets a waiting program read the
    // address at once.
    std::fflush(stdout);
}

QDir openDataFolder(const QString& path) {
    // A folder that exists keeps its permissions. Only one that is made here is narrowed to its
    // owner.
    if (QFileInfo(path).isDir()) return QDir(path).absolutePath();
    if (!QDir().mkpath(path)) fail("cannot make the data folder " + path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QDir(path).absolutePath();
}

/// Gives the address that it listens on.
QString listen(HttpListener& listener, const QString& hostAndPort) {
    // The scheme is there only so that QUrl can split host from port, also for a bracketed IPv6
    // address.
    QUrl url("http://" + hostAndPort);
    // Apart from "localhost" no name is looked up: QHostAddress takes literal addresses and is
    // null for the rest.
    const QHostAddress address = url.host() == "localhost" ? QHostAddress::LocalHost : QHostAddress(url.host());
    // QUrl gives -1 when the port is missing, whereas 0 is allowed.
    if (address.isNull() || url.port() < 0) fail("--listen takes an IP address and a port, such as 127.0.0.1:0");
    // The port in use replaces the one asked for, so that port 0 is reported as the number picked.
    url.setPort(listener.listen(address, static_cast<quint16>(url.port())));
    return url.toString();
}

void runUntilStopped() {
    QTimer signalCheck;
    signalCheck.callOnTimeout([] {
        // A signal does not wake the event loop by itself, so the stop follows at the next check,
        // within about 50 milliseconds.
        if (stopRequested) QCoreApplication::quit();
    });
    signalCheck.start(signalCheckInterval);
    QCoreApplication::exec();
}

/// The option's address, or else the one that it listens on.
QString baseUrlOf(const QString& option, const QString& listened) {
    if (option.isEmpty()) return listened;
    const QUrl url(option, QUrl::StrictMode);
    if (!QStringList{"http", "https"}.contains(url.scheme()) || url.host().isEmpty() || !url.userInfo().isEmpty() ||
        url.hasQuery() || url.hasFragment())
        fail("--base-url takes an http or https address, such as http://192.168.1.20:27800");
    // Trailing slashes go, however many: a path ending in "/pool//" ends in "/pool".
    QString text = url.toString();
    while (text.endsWith('/')) text.chop(1);
    return text;
}

/// Less than a second is less than a reply may take to reach a phone; a day is long enough to step through a
/// request in a debugger.
std::chrono::milliseconds requestTimeoutOf(const QString& option) {
    constexpr double shortest = 1;
    constexpr double longest = 24 * 60 * 60;
    bool isNumber = false;
    const double seconds = option.toDouble(&isNumber);
    if (!isNumber || !(seconds >= shortest && seconds <= longest)) // also not a NaN
        fail("--request-timeout takes a number of seconds from 1 to 86400");
    // Fractions count to the millisecond: 1.5 gives 1500.
    return std::chrono::milliseconds(qRound64(seconds * 1000));
}

/// No more than the descriptors that this process may open leave room for, read at start.
int maxConnectionsOf(const QString& option) {
    const int allowed = HttpListener::connectionsAllowedByDescriptors();
    // Tested before the option is read, so no number given by the operator can get past a limit
    // that leaves no room.
    if (allowed == 0) fail("too few file descriptors to serve; raise the limit (ulimit -n)");
    if (option.isEmpty()) return allowed;
    bool isNumber = false;
    const int count = option.toInt(&isNumber);
    if (!isNumber || count < 1 || count > allowed)
        fail(QString("--max-connections takes a number from 1 to %1, which the descriptor limit allows").arg(allowed));
    return count;
}

void serve(const QDir& folder, const QCommandLineParser& options) {
    // The handlers come first, so a signal during start-up is remembered and ends the server at
    // its first check.
    for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { stopRequested = 1; });
    // Left empty for now, because the base URL may depend on the port, which is known only after
    // listening.
    std::optional<Server> server; // outlives the listener's sockets
    HttpListener listener;
    listener.http.requestTimeout = requestTimeoutOf(options.value("request-timeout"));
    listener.maxConnections = maxConnectionsOf(options.value("max-connections"));
    const QString url = listen(listener, options.value("listen"));
    const QString baseUrl = baseUrlOf(options.value("base-url"), url);
    QLockFile lock(folder.filePath("lock"));
    lock.setStaleLockTime(0); // a lock is stale only when its process is gone
    // The lock is taken before a Server is made on the folder, so a second one stops here. tryLock
    // does not wait for the holder.
    if (!lock.tryLock()) fail("cannot lock " + folder.path() + "; is another server using it?");

    server.emplace(folder, baseUrl);
    // The set-up of all features, such as the tables they create, shares one transaction.
    server->db.transaction([&] { addFeatures(*server); });
    const Control control(*server);
    QTimer nobodyCame;
    listener.onWebSocket = [&](QWebSocket& socket) { server->connectSocket(socket); };
    listener.http.answer = [&](Request& request) {
        // The first request ends the wait for a client; from then on onDeserted may stop the
        // server.
        nobodyCame.stop();
        return server->answer(request);
    };
    listener.http.bodyLimit = [&](Request& request) { return server->bodyLimit(request); };
    // Two cases end the server. If no request comes within 30 seconds, the timer quits. Once a
    // request has stopped the timer, the listener's report that it is deserted quits. While the
    // timer still runs that report is ignored, so a connection that comes and goes without a
    // request does not end the server early.
    if (options.isSet("until-deserted")) {
        nobodyCame.callOnTimeout(&QCoreApplication::quit);
        nobodyCame.start(firstClientWait);
        listener.onDeserted = [&] {
            if (!nobodyCame.isActive()) QCoreApplication::quit();
        };
    }
    print("listening on " + url);
    // The callbacks above have to be in place before this starts the event loop.
    runUntilStopped();
}

QString runCommand(const QDir& folder, const QStringList& words, std::chrono::milliseconds wait) {
    // An answer from the running server is final, even if its text is empty; only the lack of one
    // leads on.
    if (const auto output = Control::ask(folder, words, wait)) return *output;
    Server server(folder);
    // The features register the commands, so they are needed here even though nothing is served.
    server.db.transaction([&] { addFeatures(server); });
    return server.runCommand(words);
}

void run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("The local stand-in for Korvi Pool's outside services. For development only.");
    const QString standardFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/korvi-server";
    parser.addOptions({
        {"data", "Folder of the accounts and all else that is kept.", "DIR", standardFolder},
        {"listen", QString("Where to listen; port 0 picks one. Default: ") + defaultAddress, "HOST:PORT",
         defaultAddress},
        {"base-url", "The address that links and picture addresses in replies name. Default: where it listens.", "URL"},
        {"request-timeout",
         "Seconds, from 1 to 86400, in which a request must come whole or bring 500 bytes a second of it, in "
         "which its client must take some of the replies that wait, and for which a connection may wait for its "
         "next request. For a command: in which the running server must begin it, or it never will. Default: " +
             QString::number(HttpLimits::requestTimeout.count()),
         "SECONDS", QString::number(HttpLimits::requestTimeout.count())},
        {"max-connections",
         "The most connections of all clients at once. Default: what the descriptor limit leaves room for, at most " +
             QString::number(HttpListener::mostConnections),
         "COUNT"},
        {"until-deserted", "Stop when the last client has gone."},
        {{"h", "help"}, "Show this help."},
    });
    parser.addPositionalArgument("command", "Act as the operator instead of serving; 'help' lists the commands.",
                                 "[command ...]");
    // Unlike process, parse does not end the program on a bad option, so the error takes the same
    // way out through main as the others.
    if (!parser.parse(arguments)) fail(parser.errorText());
    // Help is handled before the data folder is opened, so asking for it creates nothing.
    if (parser.isSet("help")) return print(parser.helpText());

    const QDir folder = openDataFolder(parser.value("data"));
    // Any word outside the options makes this a command. The same timeout option then bounds how
    // long the running server has to begin it.
    if (parser.positionalArguments().isEmpty())
        serve(folder, parser);
    else
        print(runCommand(folder, parser.positionalArguments(), requestTimeoutOf(parser.value("request-timeout"))));
}

} // namespace

int main(int argc, char** argv) {
    umask(S_IRWXG | S_IRWXO); // all that the server makes is the owner's alone, wherever the data folder came from
    // Qt's argument list and event loop need this object, so it is made before run and outlives
    // it.
    const QCoreApplication application(argc, argv);
    try {
        run(QCoreApplication::arguments());
        return 0;
    } catch (const std::exception& error) {
        // Errors go to standard error, which keeps a command's output clean for a script that
        // reads it.
        std::fprintf(stderr, "korvi-server: %s\n", error.what());
        return 2;
    }
}
