// The relay's rooms.
#include "features/Relay.h"

namespace korvi::server {

Relay::Peer* Relay::Room::opponentOf(const Peer& peer) const {
    // A player alone in the room has no opponent, so callers must expect null.
    const auto other = std::ranges::find_if(players, [&](const Peer* player) { return player != &peer; });
    return other == players.end() ? nullptr : *other;
}

QJsonObject Relay::Room::describe() const {
    QJsonArray seated;
    for (const Peer* player : players) seated.append(player->describe());
    return {{"name", name}, {"properties", properties}, {"maxPlayers", static_cast<int>(seats)}, {"players", seated}};
}

void Relay::serve(Peer& peer, const QJsonObject& frame) {
    const QString operation = frame["op"].toString();
    if (operation == "call") {
        forward(peer, frame);
    } else if (operation == "joinOrCreate" || operation == "create" || operation == "joinRandom") {
        join(peer, frame);
    } else if (operation == "leave") {
        leave(peer);
        peer.send({{"event", "left"}});
    } else if (operation == "lobby") {
        QJsonArray listed;
        for (const auto& [name, room] : rooms_)
            if (room.visible && room.admits(peer)) listed.append(room.describe());
        peer.send({{"event", "lobby"}, {"rooms", listed}});
    }
}

void Relay::join(Peer& peer, const QJsonObject& frame) {
    // A peer that still sits in a room is refused, whatever it asks for; it has to leave first.
    Room* room = peer.roomName.isEmpty() ? findRoom(peer, frame) : nullptr;
    // A room just made by findRoom admits its creator, having no arrivals and the same version, so
    // a refusal leaves no empty room behind.
    if (room && room->admits(peer)) return enter(peer, *room);
    peer.send({{"event", "refused"}, {"op", frame["op"]}, {"cause", "No seat is free in such a room"}});
}

Relay::Room* Relay::findRoom(const Peer& peer, const QJsonObject& frame) {
    const QJsonObject properties = frame["properties"].toObject();
    if (frame["op"] == "joinRandom") {
        // The first match in the order of the names wins. The properties must be equal as a whole;
        // a room with one more does not fit.
        for (auto& [name, room] : rooms_)
            if (room.visible && room.admits(peer) && room.properties == properties) return &room;
        return nullptr;
    }
    const QString name = frame["name"].toString();
    if (name.isEmpty()) return nullptr;
    // An existing room is left as it is, so "joinOrCreate" on a taken name ignores the frame's
    // properties, while "create" gets null. A new room without "visible" in its frame is hidden.
    const auto [entry, isNew] =
        rooms_.try_emplace(name, Room{name, properties, peer.version, frame["visible"].toBool()});
    return isNew || frame["op"] == "joinOrCreate" ? &entry->second : nullptr;
}

void Relay::enter(Peer& peer, Room& room) {
    peer.roomName = room.name;
    // The first to enter gets 1 and the second 2; calls are addressed by this number.
    peer.number = ++room.arrivals;
    room.players.push_back(&peer);
    matchmaker_.roomEntered(room.name);
    // Only the second arrival finds an opponent here. The results get the earlier player first,
    // then the newcomer.
    if (const Peer* opponent = room.opponentOf(peer)) {
        matchmaker_.withdraw(room.name);
        results_.met(room.name, opponent->userId, peer.userId);
        opponent->send({{"event", "playerEntered"}, {"player", peer.describe()}});
    }
    peer.send({{"event", "joined"}, {"room", room.describe()}});
}

void Relay::leave(Peer& peer) {
    // The name is cleared as it is read, so leaving again, as when a dismissed socket then
    // disconnects, finds nothing: no room has an empty name.
    const auto entry = rooms_.find(std::exchange(peer.roomName, {}));
    if (entry == rooms_.end()) return;
    Room& room = entry->second;
    matchmaker_.withdraw(room.name);
    results_.left(peer.userId, room.name);
    // The peer goes first, so that the front of the list is the one who stays and is told.
    std::erase(room.players, &peer);
    if (room.players.empty())
        rooms_.erase(entry);
    else
        room.players.front()->send({{"event", "playerLeft"}, {"player", peer.describe()}});
}

void Relay::forward(Peer& peer, const QJsonObject& frame) {
    const auto entry = rooms_.find(peer.roomName);
    const Peer* opponent = entry == rooms_.end() ? nullptr : entry->second.opponentOf(peer);
    // A call to a number other than the opponent's, the sender's own included, is dropped without
    // an error.
    if (!opponent || frame["to"] != opponent->number) return;
    // The match is opened before the call is passed on, so it is known to the results by the time
    // the receiver hears of the start.
    followMatch(entry->second, peer, *opponent, frame["name"].toString());
    opponent->send({{"event", "call"}, {"player", peer.describe()}, {"name", frame["name"]}, {"args", frame["args"]}});
}

// A result report names no match, so the server learns of each from the calls that start it. The terms are those that
// the server gave the room, never what its creator wrote on it.
void Relay::followMatch(Room& room, const Peer& sender, const Peer& opponent, const QString& message) {
    if (message == "OnOpponenInGameScene") return results_.seat(sender.userId, opponent.userId);
    if (message == "OnRequestRematch") room.rematchWishes.insert(sender.userId);
    // The flag turns true at the first start message, so the same message from the second player
    // opens nothing.
    const bool isFirstStart = message == "OnOpponenStartToPlay" && !std::exchange(room.hasStarted, true);
    // Wishes are a set of user ids: one player asking twice still counts as 1 and stops here. When
    // the other asks too, the count is 2, the match opens, and the cleared set makes the next
    // rematch need both again.
    if (!isFirstStart && std::cmp_less(room.rematchWishes.size(), Room::seats)) return;
    room.rematchWishes.clear();
    // The front is the player who entered first. The opponent exists, since forward goes no
    // further without one.
    const Peer* master = room.players.front();
    if (const auto terms = results_.termsOf(room.name))
        results_.open(master->userId, room.opponentOf(*master)->userId, *terms);
}

} // namespace korvi::server
