/*
 * Lists the cues of a fixed price table and sells them for coins. The index in the table is the
 * cue's identity throughout: it goes out as the type, comes back as cueType and is what the user's
 * boughtCues array holds. Reordering the table would therefore change which cues people own.
 */
#include "core/Server.h"
#include "features/CoinBooks.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace korvi::server {
namespace {

struct Cue {
    const char* name;
    int price; // coins
};

/// By cue number, which is also the place of the cue's picture in the game.
constexpr Cue cues[] = {{"House", 0},     {"Cherry", 500},  {"Ocean", 1000}, {"Jade", 1500},     {"Tiger", 2500},
                        {"Carbon", 4000}, {"Orchid", 6000}, {"Neon", 9000},  {"Inferno", 15000}, {"Royal", 25000}};
constexpr int cueCount = std::size(cues);

// Text that is empty or does not parse as a JSON array gives an empty array, so such a user owns
// nothing.
QJsonArray boughtCues(const Row& user) { return QJsonDocument::fromJson(user["boughtCues"].toByteArray()).array(); }

Reply list(Server& server, const Request& request) {
    const QJsonArray owned = boughtCues(server.users.require(request.userId));
    QJsonArray entries;
    for (int number = 0; number < cueCount; ++number)
        entries.append(QJsonObject{{"_id", "cue" + QString::number(number)},
                                   {"name", cues[number].name},
                                   {"price", cues[number].price},
                                   {"locked", !owned.contains(number)},
                                   {"type", number}});
    return Reply::ok(entries);
}

Reply purchase(Server& server, const Request& request) {
    // The bounds passed are the first and last index of the table, because number indexes it
    // below.
    const auto number = static_cast<int>(request.integer("cueType", 0, cueCount - 1));
    const Row user = server.users.require(request.userId);
    QJsonArray owned = boughtCues(user);
    if (owned.contains(number)) return Reply::refused(409, "You already own this cue");
    if (user["currentGold"].toLongLong() < cues[number].price) return Reply::refused(402, "Not enough coins");

    owned.append(number);
    // One statement takes the coins and stores the cue, so neither changes without the other. The
    // price is subtracted from the stored balance, not from the value read above.
    server.db.run("UPDATE users SET currentGold = currentGold - ?, boughtCues = ? WHERE id = ?",
                  {cues[number].price, QString(QJsonDocument(owned).toJson(QJsonDocument::Compact)), request.userId});
    return Reply::ok(server.service<CoinBooks>().ownRecord(request.userId, request));
}

} // namespace

void addCues(Server& server) {
    server.route("GET", "/v1/game/cueList", std::bind_front(list, std::ref(server)));
    server.route("POST", "/v1/game/purchaseCue", std::bind_front(purchase, std::ref(server)));
}

} // namespace korvi::server
