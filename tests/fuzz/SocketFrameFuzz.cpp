// The frames of the chat and notification socket: Engine.IO packets, and in them Socket.IO ones. One frame a line.
#include "FuzzSetup.h"
#include "engine/scene/Scenes.h"
#include "platform/SocketIOClient.h"

#include <QNetworkProxy>

using namespace korvi;
using platform::SocketIOClient;

namespace korvi::fuzz {

KORVI_REACH(Receive, &SocketIOClient::receive);
KORVI_REACH(Socket, &SocketIOClient::socket_);

} // namespace korvi::fuzz

namespace {

/// Nothing listens there; the frames are handed over as the socket would hand them.
SocketIOClient* client = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    fuzz::startEngine();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); // no look-up for each socket
    client = &scenes().create("Socket").add<SocketIOClient>();
    client->url = "ws://127.0.0.1:9/socket.io/?EIO=4&transport=websocket&token={1}";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    client->CustomConnect("session");
    client->Emit("say", Json::object());
    for (const QString& frame : fuzz::textOf(data, size).split('\n')) {
        if (!(client->*memberOf(fuzz::Socket()))) break; // closed by an earlier frame
        (client->*memberOf(fuzz::Receive()))(frame);
        engine().deliverPosted();
    }
    client->Close();
    fuzz::endInput();
    return 0;
}
