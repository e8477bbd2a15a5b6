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
    const LocalServer::Account account = server.signIn(name);
    while (socket_.state() != QAbstractSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    send({{"op", "hello"},
          {"userId", toJson(account.id)},
          {"token", toJson(account.token)},
          {"version", PunNetwork::gameVersion},
          {"timeout", silenceAllowed}},
         "welcome");
}

void RawRoomClient::joinListedRoom() {
    const Json room = send({{"op", "lobby"}}, "lobby").at("rooms").at(0);
    const Json joined =
        send({{"op", "joinOrCreate"}, {"name", room["name"]}, {"visible", true}, {"properties", room["properties"]}},
             "joined");
    otherNumber_ = joined.at("room").at("players").at(0).at("number");
}

void RawRoomClient::call(const QString& name, const Json& arguments) {
    send({{"op", "call"}, {"to", otherNumber_}, {"name", toJson(name)}, {"args", arguments}});
}

Json RawRoomClient::send(const Json& frame, const QString& answer) {
    socket_.sendTextMessage(jsonText(frame));
    socket_.flush();
    Json answered = answer.isEmpty() ? Json() : await(answer);
    await("ack"); // which the relay sends after acting on the frame
    return answered;
}

Json RawRoomClient::await(const QString& event) {
    const QDeadlineTimer deadline(answerWithinMs);
    for (;;) {
        while (!frames_.empty()) {
            Json frame = std::move(frames_.front());
            frames_.pop_front();
            if (frame["event"] == toJson(event)) return frame;
        }
        if (deadline.hasExpired()) throw std::runtime_error("the relay did not say " + event.toStdString());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, answerWithinMs / 10);
    }
}

void RawRoomClient::receive(const QString& text) {
    Json frame = parseJson(text);
    if (frame["event"] == "call")
        heard_ << jsonField<QString>(frame, "name");
    else
        frames_.push_back(std::move(frame));
}

} // namespace korvi::test
