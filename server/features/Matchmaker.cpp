/*
 * Pairs players through a list of open offers kept in memory. The first to ask for a mode and
 * theme gets a new room and leaves an offer, and the next to ask for the same pair takes that
 * offer and gets the same room. An offer lapses after 15 seconds unless the relay reports that
 * somebody entered the room, and it goes at once when the relay withdraws it.
 */
#include "features/Matchmaker.h"

#include "core/Secrets.h"

namespace korvi::server {
namespace {

constexpr std::chrono::seconds timeToArrive{15};
constexpr int tournamentTheme = 4;

} // namespace

QJsonObject Matchmaker::findMatch(const QString& userId, GameMode mode, int theme) {
    // Removing the caller's own offer first keeps a player who asks twice from being paired with
    // themselves.
    std::erase_if(offers_, [&](const Offer& offer) { return offer.host == userId || offer.arrival.hasExpired(); });
    const auto waiting = std::ranges::find_if(
        offers_, [&](const Offer& offer) { return offer.terms.mode == mode && offer.terms.theme == theme; });
    const bool isFirst = waiting == offers_.end();
    // A copy, because erasing the offer below invalidates `waiting`.
    const MatchTerms terms = isFirst ? MatchTerms{newId(), mode, theme} : waiting->terms;
    const QJsonArray users = isFirst ? QJsonArray{userId} : QJsonArray{waiting->host, userId};
    if (isFirst) {
        offers_.push_back({terms, userId, QDeadlineTimer(timeToArrive)});
        results_.expect(terms);
    } else {
        offers_.erase(waiting);
    }

    results_.open(userId, computerId, terms); // the game seats the computer without telling the server
    return {{"roomId", terms.roomId},
            {"mode", static_cast<int>(mode)},
            {"themeIndex", theme},
            {"cloudRegion", 0},
            {"users", users}};
}

void Matchmaker::roomEntered(const QString& roomId) {
    // The offer now ends only by being taken, by `withdraw`, or when its host asks again.
    for (Offer& offer : offers_)
        if (offer.terms.roomId == roomId) offer.arrival = QDeadlineTimer::Forever;
}

void Matchmaker::withdraw(const QString& roomId) {
    std::erase_if(offers_, [&](const Offer& offer) { return offer.terms.roomId == roomId; });
}

void addMatchmaking(Server& server) {
    Matchmaker& matchmaker = server.service<Matchmaker>();
    const auto findMatch = [&matchmaker](const Request& request) {
        // The range stops at Tournament (2), so Friends (3) is no mode to ask for here.
        const auto mode = static_cast<GameMode>(
            request.integerParameter(0, static_cast<int>(GameMode::OneOnOne), static_cast<int>(GameMode::Tournament)));
        if (mode == GameMode::Tournament) return Reply::ok(matchmaker.findMatch(request.userId, mode, tournamentTheme));
        if (request.parameters.size() < 2) throw Failure(400, "A theme is needed");
        return Reply::ok(matchmaker.findMatch(request.userId, mode, request.integerParameter(1, 0, themeCount - 1)));
    };
    server.route("GET", "/v1/game/find_match/{}", findMatch);
    server.route("GET", "/v1/game/find_match/{}/{}", findMatch);
}

} // namespace korvi::server
