/*
 * Runs the client against a Socket.IO server written in Python, so that both ends cannot share the
 * same misreading of the protocol. The server runs as a process of its own and reports through its
 * output, while its replies reach the client through Qt's events. Tests therefore alternate engine
 * frames with event processing until a condition holds.
 */
#include "platform/SocketIOClient.h"

#include "support/EngineFixture.h"
#include "support/Python.h"

namespace korvi::test {
namespace {

// Echoes events, and prints its port and then each pong. "drop" cuts the connection; "noise" sends broken frames.
constexpr const char* foreignServer = R"(
import aiohttp.web, json, socket, socketio
server = socketio.AsyncServer(ping_interval=1, ping_timeout=60)
tokens = {}

@server.event
async def connect(sid, environ):
    tokens[sid] = environ['aiohttp.request'].query['token']
    return tokens[sid] != 'forged'

@server.event
async def say(sid, payload):
    await server.emit('said', {**payload, 'token': tokens[sid]}, to=sid)

@server.event
async def noise(sid, payload):
    for frame in ('2', '2{"a":', '2[]', '2[5]', '2/other,["said",{}]', '2["unknown"]', 'x', '2' + '[' * 999):
        await server.eio.send(server.manager.eio_sid_from_sid(sid, '/'), frame)
    await say(sid, payload)

@server.event
async def drop(sid, payload):
    server.get_environ(sid)['aiohttp.request'].transport.abort()

import engineio.asyncio_socket as transport
receive = transport.AsyncSocket.receive
async def report_pongs(self, packet):
    if packet.packet_type == 3: print('"pong"')
    await receive(self, packet)
transport.AsyncSocket.receive = report_pongs

app = aiohttp.web.Application()
server.attach(app)
listener = socket.create_server(('127.0.0.1', 0))
print(listener.getsockname()[1])
aiohttp.web.run_app(app, sock=listener, print=None)
)";

class SocketIO : public EngineFixture {
protected:
    SocketIO() {
        // Reading the port also waits for the server: it prints the number only once its socket is
        // listening.
        client.url =
            "http://127.0.0.1:" + jsonText(server.nextLine()) + "/socket.io/?EIO=4&transport=websocket&token={1}";
        listen(client.onOpen, [this] { ++opens; });
        listen(client.On("said"), [this](const Json& payload) { heard.push_back(payload); });
    }

    /// The peer answers in real time, so this waits for the sockets between frames.
    void waitFor(const std::function<bool()>& condition) {
        // Runs frames before the first look at the condition, then sleeps until an event comes. It
        // has no time limit of its own.
        for (runFrames(); !condition(); runFrames()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    Python server{foreignServer};
    platform::SocketIOClient& client = spawn<platform::SocketIOClient>();
    std::vector<Json> heard;
    int opens = 0;
};

TEST_F(SocketIO, TalksToAForeignServerAnswersItsHeartbeatAndDropsBrokenFrames) {
    // The ampersand would end the query parameter if it were not escaped, and the server would
    // echo the token as "a".
    client.CustomConnect("a&b");
    client.Emit("say", {{"text", "early 🎱"}});
    client.Emit("noise", {{"text", "after"}});
    // The server sends its broken frames before it echoes "after", so the second event shows that
    // the client got past them.
    waitFor([&] { return heard.size() == 2; });
    EXPECT_EQ(heard[0], (Json{{"text", "early 🎱"}, {"token", "a&b"}}));
    EXPECT_EQ(heard[1]["text"], "after");
    EXPECT_EQ(server.nextLine(), "pong"); // with the game's clock standing still
    EXPECT_EQ(opens, 1);
}

TEST_F(SocketIO, ReconnectsAfterALossButNotAfterARefusal) {
    client.CustomConnect("first");
    client.Emit("drop", Json::object());
    waitFor([&] { return opens == 1 && !client.IsConnected(); });
    // Sent with no connection, so it has to wait in the client and go out after the reconnection.
    client.Emit("say", {{"text", "while away"}});
    // The delay runs on the game's clock, which has to be moved past it before waiting on the
    // sockets can help.
    runFor(client.reconnectDelay + 0.1);
    waitFor([&] { return heard.size() == 1; });
    EXPECT_EQ(opens, 2);

    client.CustomConnect("forged");
    runFrames(2);
    EXPECT_FALSE(client.IsConnected());
    EXPECT_EQ(engine().scheduler.liveCount(), 0u);
}

// A frame that waits for the connection can be taken back; one that has gone out is on its way until the server
// acknowledges it.
TEST_F(SocketIO, AWaitingFrameCanBeWithdrawnAndOneSentIsOnItsWayUntilAcknowledged) {
    int acknowledged = 0;
    client.CustomConnect("token");
    client.Emit("drop", Json::object());
    waitFor([&] { return opens == 1 && !client.IsConnected(); });
    // Must follow the loss of the connection, since a frame that has gone out cannot be withdrawn.
    const int withdrawn = client.Emit("say", {{"text", "withdrawn"}}, unowned([&] { ++acknowledged; }));
    EXPECT_TRUE(client.withdraw(withdrawn));
    runFor(client.reconnectDelay + 0.1);
    waitFor([&] { return opens == 2; });
    const int sent = client.Emit("say", {{"text", "sent"}}, unowned([&] { ++acknowledged; }));
    EXPECT_TRUE(client.isOnItsWay(sent));
    EXPECT_FALSE(client.withdraw(sent));
    // Had the withdrawn frame gone out on reconnection, its echo would have come first and failed
    // the check of heard[0].
    waitFor([&] { return acknowledged == 1 && heard.size() == 1; });
    EXPECT_FALSE(client.isOnItsWay(sent));
    EXPECT_EQ(heard[0]["text"], "sent");
}

} // namespace
} // namespace korvi::test
