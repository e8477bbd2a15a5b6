/*
 * Speaks the relay's JSON frames over a web socket and turns its asynchronous replies into
 * blocking calls. `transmit` counts the frames sent, and `receive` sorts what arrives: acks are
 * counted, calls are recorded and reported, and the rest queues in `frames_` for `await`. Waits
 * for an answer or an ack go through `serveUntil`, which runs events until a condition holds or
 * ten seconds have passed. A room has to be joined before calls are made, since `join` learns the
 * number that they are addressed to.
 */
#include "support/RawRoomClient.h"

#include "hub/PunNetwork.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

namespace korvi::test {
namespace {

constexpr int answerWithinMs = 10'000; // real time: the relay answers at once, however busy the machine
constexpr int silenceAllowed = 60;     // seconds; the test may keep this client quiet while a game plays

} // namespace

RawRoomClient::RawRoomClient(const LocalServer& server, const QString& name) {
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) { receive(text); });
    socket_.open(QUrl(server.socketUrl("/rooms")));
    account_ = server.signIn(name);
    // Signing in has already run events, so the socket may be connected by now; the greeting must
    // not be sent before it is.
    while (socket_.state() != QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    send({{"op", "hello"},
          {"userId", toJson(account_.id)},
          {"token", toJson(account_.token)},
          {"version", PunNetwork::gameVersion},
          {"timeout", silenceAllowed}},
         "welcome");
}

void RawRoomClient::join(const Json& room, const Json& properties) {
    const Json joined =
        send({{"op", "joinOrCreate"}, {"name", room}, {"visible", true}, {"properties", properties}}, "joined");
    otherNumber_ = joined.at("room").at("players").at(0).at("number");
}

void RawRoomClient::joinListedRoom() {
    const Json room = send({{"op", "lobby"}}, "lobby").at("rooms").at(0);
    join(room["name"], room["properties"]);
}

void RawRoomClient::call(const QString& name, const Json& arguments) {
    post(name, arguments);
    // Acks are counted, not matched to frames, so this waits for everything sent so far, earlier
    // posts included, and for whatever `onCall` posts during the wait.
    serveUntil("ack", [this] { return acks_ == sent_; });
}

void RawRoomClient::post(const QString& name, const Json& arguments) {
    transmit({{"op", "call"}, {"to", otherNumber_}, {"name", toJson(name)}, {"args", arguments}});
}

Json RawRoomClient::send(const Json& frame, const QString& answer) {
    transmit(frame);
    Json answered = answer.isEmpty() ? Json() : await(answer);
    serveUntil("ack", [this] { return acks_ == sent_; }); // which the relay sends after acting on each frame
    return answered;
}

void RawRoomClient::transmit(const Json& frame) {
    socket_.sendTextMessage(jsonText(frame));
    socket_.flush();
    ++sent_;
}

Json RawRoomClient::await(const QString& event) {
    Json found;
    serveUntil(event, [&] {
        // Frames are taken off only up to the match; later ones stay queued for the next `await`.
        for (; !frames_.empty(); frames_.pop_front())
            if (frames_.front()["event"] == toJson(event)) {
                found = std::move(frames_.front());
                frames_.pop_front();
                return true;
            }
        return false;
    });
    return found;
}

void RawRoomClient::serveUntil(const QString& event, const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(answerWithinMs);
    while (!condition()) {
        if (deadline.hasExpired()) throw std::runtime_error("the relay did not say " + event.toStdString());
        // The time limit brings control back even if no event comes, so that the deadline is still
        // checked.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, answerWithinMs / 10);
    }
}

void RawRoomClient::receive(const QString& text) {
    Json frame = parseJson(text);
    const auto event = jsonField<QString>(frame, "event");
    if (event == "ack") {
        ++acks_;
    } else if (event == "call") {
        // Recorded first, so that `heard` already counts this call when `onCall` runs.
        heard_ << jsonField<QString>(frame, "name");
        if (onCall) onCall(heard_.back());
    } else {
        frames_.push_back(std::move(frame));
    }
}

} // namespace korvi::test
