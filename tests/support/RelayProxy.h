#pragma once

#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <QMap>
#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <deque>

namespace korvi::test {

/// Stands between one game and the relay. It holds back what the opponent does by a span of game time, which the
/// test lets pass with `advance`, and it can speak in the opponent's name.
class RelayProxy {
public:
    RelayProxy(const QString& relayUrl, std::uint32_t seed);

    double delay = 0;  // seconds
    double jitter = 0; // seconds either way
    /// Answers every request for a seat with a refusal, as the relay does when the room is full.
    bool refusesSeats = false;

    /// Settings that lead a game here.
    Json config() const;
    void advance(double seconds);
    /// As if the opponent had sent it.
    void inject(const QString& name, const Json& arguments);
    /// Ends the game's connection, as a failing network would.
    void cut();
    /// How many calls of that name the opponent has sent.
    int received(const QString& name) const { return static_cast<int>(callNames_.count(name)); }
    /// What the opponent's last call of that name carried.
    Json lastArguments(const QString& name) const { return lastArguments_.value(name); }

private:
    void connectToRelay(const QString& relayUrl);
    /// True when the proxy has answered the game's frame itself.
    bool answer(const QString& text);
    void fromRelay(const QString& text);
    void toGame(const QString& text);

    QWebSocketServer listener_{"proxy", QWebSocketServer::NonSecureMode};
    QPointer<QWebSocket> game_;
    std::deque<std::pair<double, QString>> held_;
    QStringList callNames_;
    QMap<QString, Json> lastArguments_;
    Json opponent_;
    Random random_;
    double now_ = 0;
};

} // namespace korvi::test
