/*
 * Gives the operator commands to list, inspect and change accounts, working straight on the users
 * table. Commands that take a USER first resolve it to an account id through `identify`, and those
 * that change something print nothing. Banning, deleting and restoring are one update with a
 * different state word, so a deleted account keeps its row and can be restored.
 */
#include "core/Server.h"

namespace korvi::server {
namespace {

QString listUsers(Server& server, const QStringList&) {
    QStringList lines;
    for (const Row& user : server.db.rows("SELECT * FROM users ORDER BY rowid")) {
        QStringList columns;
        for (const char* name : {"id", "userName", "state", "currentGold", "email", "name"})
            columns << user[name].toString();
        lines << columns.join('\t');
    }
    return lines.join('\n');
}

QString showUser(Server& server, const QStringList& arguments) {
    return jsonText(server.users.ownRecord(server.users.identify(arguments[0])));
}

QString setState(Server& server, const QString& state, const QStringList& arguments) {
    server.db.run("UPDATE users SET state = ? WHERE id = ?", {state, server.users.identify(arguments[0])});
    return {};
}

// Replaces the balance rather than adding to it, and leaves `totalGold` as it was.
QString setCoins(Server& server, const QStringList& arguments) {
    bool isNumber = false;
    const int coins = arguments[1].toInt(&isNumber);
    // Text such as 12.5 or 3000000000 fails the conversion to int and is refused before the
    // database is touched.
    if (!isNumber || coins < 0) throw Failure(400, "COINS is a whole number, 0 or more");
    server.db.run("UPDATE users SET currentGold = ? WHERE id = ?", {coins, server.users.identify(arguments[0])});
    return {};
}

} // namespace

void addModeration(Server& server) {
    // `bind_front` copies what it is given, so the reference wrapper makes the commands share the
    // one server.
    const auto self = std::ref(server);
    server.command("users", "List the accounts. USER is an id, user name, e-mail or name.",
                   std::bind_front(listUsers, self));
    server.command("user USER", "Print an account's record.", std::bind_front(showUser, self));
    server.command("ban USER", "Ban an account.", std::bind_front(setState, self, "banned"));
    server.command("delete USER", "Mark an account as deleted.", std::bind_front(setState, self, "deleted"));
    server.command("restore USER", "Undo a ban or a deletion.", std::bind_front(setState, self, "active"));
    server.command("coins USER COINS", "Set an account's coins.", std::bind_front(setCoins, self));
}

} // namespace korvi::server
