#pragma once

#include "core/Server.h"

namespace korvi::server {

/// The coins that a game moves by itself (a rewarded advertisement), kept apart from those that the server moves. Each
/// run of a game names itself with the header `coin-book` and counts its own changes to the coins since it started;
/// a profile update carries that count (`coinsChanged`) with a number that grows with each update (`changeNumber`).
/// The server adds what the count has grown by since the last update it applied from that book, and ignores an
/// update older than that one, so an update that arrives late or twice moves nothing again, and no total that a game
/// states can undo a pot, a stake or a sale that it has not seen. Reach it as `server.service<CoinBooks>()`.
class CoinBooks {
public:
    explicit CoinBooks(Server& server);

    static QString bookOf(const Request& request) { return QString::fromUtf8(request.headers.value("coin-book")); }
    /// False when the update carries no count, and so states its coins outright.
    static bool counts(const Request& request) { return request.json.contains("coinsChanged"); }
    /// The change that the update brings, by the count it carries; 0 for one that is late or repeated.
    qint64 change(const QString& userId, const Request& request);
    /// The user's own record, with how much of this book's count the coins hold (`coinsApplied`).
    QJsonObject ownRecord(const QString& userId, const Request& request);

private:
    Server& server_;
};

} // namespace korvi::server
