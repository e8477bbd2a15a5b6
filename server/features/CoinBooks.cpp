#include "features/CoinBooks.h"

namespace korvi::server {
namespace {

constexpr int longestBook = 64;
constexpr int booksKept = 16; // a user's newest ones; an older run of the game has long ended

} // namespace

CoinBooks::CoinBooks(Server& server) : server_(server) {
    server.db.run(R"(CREATE TABLE IF NOT EXISTS coinBooks (book TEXT NOT NULL, userId TEXT NOT NULL,
                     number INTEGER NOT NULL, applied INTEGER NOT NULL, PRIMARY KEY (book, userId)))");
}

qint64 CoinBooks::change(const QString& userId, const Request& request) {
    const QString book = bookOf(request);
    if (book.isEmpty() || book.size() > longestBook) throw Failure(400, "A count of coins needs its book");
    // A run of the game moves its coins by no more than the coins' range, so a change stays far from overflowing.
    const qint64 count = request.integer("coinsChanged", -Request::maxInt, Request::maxInt);
    const qint64 number = request.integer("changeNumber", 0, std::numeric_limits<qint64>::max());
    const auto last =
        server_.db.row("SELECT number, applied FROM coinBooks WHERE book = ? AND userId = ?", {book, userId});
    if (last && number <= last->value("number").toLongLong()) return 0;
    server_.db.run("INSERT OR REPLACE INTO coinBooks VALUES (?, ?, ?, ?)", {book, userId, number, count});
    server_.db.run(R"(DELETE FROM coinBooks WHERE userId = ? AND rowid NOT IN
                      (SELECT rowid FROM coinBooks WHERE userId = ? ORDER BY rowid DESC LIMIT ?))",
                   {userId, userId, booksKept});
    return count - (last ? last->value("applied").toLongLong() : 0);
}

QJsonObject CoinBooks::ownRecord(const QString& userId, const Request& request) {
    QJsonObject record = server_.users.ownRecord(userId);
    const QString book = bookOf(request);
    if (book.isEmpty()) return record;
    const QVariant applied =
        server_.db.value("SELECT applied FROM coinBooks WHERE book = ? AND userId = ?", {book, userId});
    record["coinBook"] = book;
    record["coinsApplied"] = applied.toLongLong();
    return record;
}

} // namespace korvi::server
