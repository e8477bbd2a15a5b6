#pragma once

#include "engine/core/Json.h"
#include "support/LocalServer.h"

#include <QWebSocket>

#include <deque>
#include <functional>

namespace korvi::test {

/// A room client written by hand: it speaks the relay's frames itself, so that a test can say, in a signed-in
/// player's name, what the game would never say, or at moments that the game would never choose.
class RawRoomClient {
public:
    /// Signs in the guest of that name and greets the relay as that guest.
    RawRoomClient(const LocalServer& server, const QString& name);

    const LocalServer::Account& account() const { return account_; }

    /// Takes the free seat of the room of that name.
    void join(const Json& room, const Json& properties);
    /// Takes the free seat of the first room that the lobby lists.
    void joinListedRoom();
    /// To the other player of the room. Returns once the relay has passed it on.
    void call(const QString& name, const Json& arguments = Json::array());
    /// The same, without waiting: for `onCall`, which runs while the sockets are being served.
    void post(const QString& name, const Json& arguments = Json::array());
    /// How many calls of that name the other player has made.
    int heard(const QString& name) const { return static_cast<int>(heard_.count(name)); }
    /// Told of each call of the other player's.
    std::function<void(const QString& name)> onCall;

private:
    /// Gives the frame of the event that answers it, if one is named.
    Json send(const Json& frame, const QString& answer = {});
    /// The next frame of that event, after serving the sockets until it comes. Frames before it are dropped.
    Json await(const QString& event);
    void transmit(const Json& frame);
    void serveUntil(const QString& event, const std::function<bool()>& condition);
    void receive(const QString& text);

    LocalServer::Account account_;
    QWebSocket socket_;
    std::deque<Json> frames_;
    QStringList heard_;
    int otherNumber_ = 0;
    int sent_ = 0; // frames
    int acks_ = 0;
};

} // namespace korvi::test
