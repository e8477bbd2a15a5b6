#include "support/SilentOpponent.h"

namespace korvi::test {
namespace {

constexpr int oneOnOne = 1;
constexpr int longestTimeout = 60; // seconds that the relay keeps a client that says nothing

} // namespace

SilentOpponent::SilentOpponent(LocalServer& server) : server_(server) {
    const LocalServer::Account account = server.signIn("Silent");
    id = account.id;
    token_ = account.token;
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, [this](const QString& text) { receive(text); });
}

void SilentOpponent::sitDown(int theme) {
    const Json match =
        server_.request("GET", QString("/v1/game/find_match/%1/%2").arg(oneOnOne).arg(theme), {}, token_).body["data"];
    if (match["users"].size() != 2) throw std::runtime_error("nobody is searching: " + match.dump());
    roomName_ = match["roomId"];
    const Json properties{{"ThemeType", theme}, {"isPrivate", false}, {"isTournament", false}};
    QObject::connect(&socket_, &QWebSocket::connected, [this, properties] {
        send({{"op", "hello"},
              {"userId", toJson(id)},
              {"token", toJson(token_)},
              {"version", "0.01"},
              {"timeout", longestTimeout}});
        send({{"op", "joinOrCreate"}, {"name", roomName_}, {"visible", true}, {"properties", properties}});
    });
    socket_.open(QUrl(server_.socketUrl("/rooms")));
}

void SilentOpponent::send(const Json& frame) {
    socket_.sendTextMessage(jsonText(frame));
    socket_.flush();
}

void SilentOpponent::call(const QString& name, const Json& arguments) {
    send({{"op", "call"}, {"to", other_}, {"name", toJson(name)}, {"args", arguments}});
}

void SilentOpponent::receive(const QString& text) {
    const Json frame = parseJson(text);
    const auto event = jsonField<QString>(frame, "event");
    if (event == "joined") {
        other_ = frame["room"]["players"][0]["number"];
        // As a joiner that has fetched the master's record; the profile text goes unread.
        call("OnOpponenReadToPlay", {toJson(id + ";;;Silent;0;10000;1000;0;1;0;False;False;"), false});
    } else if (event == "call") {
        answer(jsonField<QString>(frame, "name"));
    }
}

void SilentOpponent::answer(const QString& name) {
    if (name != "OnOpponenReadToPlay") return;
    call("OnOpponenStartToPlay", Json::array({reachesTable ? 1 : 0})); // 0: the other side breaks
    if (!reachesTable) return;
    call("OnOpponenWaitingForYourTurn", Json::array());
    call("OnOpponenInGameScene", Json::array());
}

} // namespace korvi::test
