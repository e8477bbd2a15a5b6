/*
 * Keeps the connections of the room service and the rooms in which their players sit. An accepted
 * socket becomes a Peer, whose frames reach the room operations only after its greeting has been
 * checked. A call is then passed to the other player of the room and is also read for the start of
 * a match. Rooms hold plain pointers to peers that peers_ owns, so a peer must leave its room
 * before it is erased there.
 */
#pragma once

#include "features/Matchmaker.h"

#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWebSocket>

namespace korvi::server {

/// The room service: seats two signed-in players in a named room and forwards their calls (docs/rooms.md).
class Relay {
public:
    explicit Relay(Server& server);

    void accept(QWebSocket& socket);

private:
    struct Peer {
        QPointer<QWebSocket> socket;
        /// Empty until the greeting has been checked.
        QString userId;
        QString version;
        QString roomName;
        int number = 0;
        int silentSeconds = 0;
        // Holds until the greeting sets the client's own.
        int timeout = 10; // seconds

        void send(const QJsonObject& frame) const;
        QJsonObject describe() const { return {{"number", number}, {"userId", userId}}; }
    };
    struct Room {
        static constexpr std::size_t seats = 2;

        QString name;
        QJsonObject properties;
        QString version;
        bool visible = true;
        std::vector<Peer*> players = {};
        // Counts entries, not the players present: it stays 2 after one of two has left, which
        // keeps the room closed to others.
        int arrivals = 0;
        bool hasStarted = false;
        QSet<QString> rematchWishes = {};

        /// A seat that was given up stays empty.
        bool admits(const Peer& peer) const { return std::cmp_less(arrivals, seats) && version == peer.version; }
        Peer* opponentOf(const Peer& peer) const;
        QJsonObject describe() const;
    };

    // Connections.
    void receive(Peer& peer, const QJsonObject& frame);
    void greet(Peer& peer, const QJsonObject& frame);
    void dismiss(Peer& peer, const QString& cause);
    void beat();

    // Rooms.
    void serve(Peer& peer, const QJsonObject& frame);
    void join(Peer& peer, const QJsonObject& frame);
    Room* findRoom(const Peer& peer, const QJsonObject& frame);
    void enter(Peer& peer, Room& room);
    void leave(Peer& peer);
    void forward(Peer& peer, const QJsonObject& frame);
    void followMatch(Room& room, const Peer& sender, const Peer& opponent, const QString& message);

    Server& server_;
    Matchmaker& matchmaker_;
    MatchResults& results_;
    std::vector<std::shared_ptr<Peer>> peers_;
    std::map<QString, Room> rooms_;
    QTimer heartbeat_;
};

} // namespace korvi::server
