// The opponent's match messages as the room service delivers them, at the table of an online match under way. An
// input's first line is the seat: "0" when this side has the turn, "1" when the opponent has, and an "h" after it for
// the cue ball in hand. Each further line is one message: its name, a space and its arguments as a JSON array. After
// the last, the table plays on while a shot that was started is copied, for a few seconds at most.
#include "FuzzSetup.h"
#include "app/Scenes.h"
#include "app/menu/Menu.h"
#include "engine/core/Json.h"
#include "engine/core/Settings.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkMessenger.h"
#include "match/BallPoolPlayer.h"
#include "match/GameManager.h"
#include "match/OctaroPoolGameLogic.h"
#include "match/OctaroPoolPlayer.h"
#include "physics/ShotController.h"
#include "platform/RoomClient.h"

#include <QWebSocket>
#include <QWebSocketServer>

using namespace korvi;

namespace {

const platform::RoomPlayer opponent{.number = 2, .userId = "opponent"};
constexpr int playOnFrames = 4 * 60; // over the second by which a copy follows the shot, and its stroke
constexpr int stake = 100;

/// Enough of the relay for one game: it greets, seats it beside the opponent, and acknowledges every frame.
class LoopbackRelay {
public:
    LoopbackRelay() {
        listener_.listen(QHostAddress::LocalHost);
        QObject::connect(&listener_, &QWebSocketServer::newConnection,
                         [this] { accept(*listener_.nextPendingConnection()); });
    }
    QString url() const { return listener_.serverUrl().toString(); }

private:
    void accept(QWebSocket& socket) {
        socket.setParent(&listener_);
        QObject::connect(&socket, &QWebSocket::textMessageReceived, &socket, [&socket](const QString& text) {
            const Json frame = parseJson(text);
            const auto send = [&](const Json& reply) { socket.sendTextMessage(jsonText(reply)); };
            if (frame["op"] == "hello") send({{"event", "welcome"}, {"region", 0}});
            if (frame["op"] == "joinOrCreate") {
                const Json me{{"number", 1}, {"userId", toJson(platform::roomService().userId())}};
                const Json other{{"number", opponent.number}, {"userId", toJson(opponent.userId)}};
                send({{"event", "joined"},
                      {"room",
                       {{"name", frame["name"]},
                        {"properties", frame["properties"]},
                        {"maxPlayers", 2},
                        {"players", Json::array({me, other})}}}});
            }
            send({{"event", "ack"}});
        });
    }

    QWebSocketServer listener_{"relay", QWebSocketServer::NonSecureMode};
};

void playFrames(int count) {
    for (int frame = 0; frame < count; ++frame) fuzz::endInput();
}

/// While the opponent's shot is copied here, or a shot is under way, up to a few seconds.
void playOn() {
    const auto messenger = scenes().find<OctaroPoolNetworkMessenger>();
    const auto isUnderWay = [&] {
        const auto table = BallPool::GameManager::Instance();
        return messenger->isMoment(MessageMoment::shot) || (table && table->shotController->inMove);
    };
    for (int frame = 0; frame < playOnFrames && isUnderWay(); ++frame) fuzz::endInput();
}

std::shared_ptr<OctaroPoolPlayer> player(int seat) {
    return std::make_shared<OctaroPoolPlayer>(seat, "", 10 * stake, Texture(), "", 0, 1, 0);
}

/// A new table, at the break or later, with whoever has the turn.
void sitDown(int turnId, bool ballInHand) {
    BallPoolPlayer::players = {player(0), player(1)};
    BallPoolPlayer::setPrize(stake);
    BallPoolPlayer::turnId = turnId;
    BallPoolGameLogic::playMode = PlayMode::OnLine;
    scenes().load(tableSceneName);
    playFrames(2);
    OctaroPoolGameLogic::gameState().cueBallInHand = ballInHand;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    fuzz::startEngine();
    static LoopbackRelay relay;
    settings().overlay({{"online", {{"roomService", toJson(relay.url())}}}});
    defineScenes();
    scenes().build(addProducts); // the looks that the menu leaves to the table
    NetworkManager::initialized = true;
    NetworkManager::mainPlayer = std::make_shared<PlayerProfile>(
        PlayerProfileDataInfo{.id = "me", .isMain = true, .coins = 10 * stake, .prize = stake});
    // In the room before the match link listens, which would leave a room that no menu asked for.
    auto& service = platform::roomService();
    service.connect({"me", "token", "0.01", 0});
    while (!service.isConnected()) playFrames(1);
    service.joinOrCreateRoom("room", {});
    while (!service.inRoom()) playFrames(1);
    NetworkManager::network();
    service.onPlayerEntered.raise(opponent);

    // Fonts and pictures load on first use and stay for the process, which would count as a leak of the first input.
    sitDown(0, false);
    service.onCall.raise(opponent, "SendMessageToOpponent", Json::array({0, true}));
    service.onCall.raise(opponent, "SendMessageToOpponent", Json::array({0, false}));
    service.onCall.raise(opponent, "SendOpponentCueURL", Json::array({"1"}));
    service.onCall.raise(opponent, "SendOpponentTableURLs", Json::array({"board", "cloth", "(1, 1, 1, 1)"}));
    playFrames(playOnFrames);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList lines = fuzz::textOf(data, size).split('\n');
    const QString seat = lines.takeFirst();
    sitDown(seat.startsWith('1') ? 1 : 0, seat.contains('h'));
    for (const QString& line : lines) {
        const qsizetype space = line.indexOf(' ');
        platform::roomService().onCall.raise(opponent, line.left(space),
                                             parseJson(space < 0 ? QString() : line.mid(space + 1)));
        fuzz::endInput();
    }
    playOn();
    return 0;
}

// Each input is checked for leaks on its own. At the exit Qt still holds the font faces that the table's pictures
// opened, which it leaves to the process; and the font library keeps what it read of its configuration for each new
// face that a text asks for.
extern "C" const char* __asan_default_options() { return "leak_check_at_exit=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
