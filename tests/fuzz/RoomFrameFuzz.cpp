// What the room service sends, one JSON frame a line. A line "!x" is a request of the game's instead, so that the
// frames meet the client in every state: j, c and r ask for a room, l for the lobby, x leaves, h holds the delivery.
#include "FuzzSetup.h"
#include "platform/RoomClient.h"
#include "platform/RoomLink.h"

using namespace korvi;
using platform::RoomClient;
using platform::RoomLink;

namespace korvi::fuzz {

KORVI_REACH(Link, &RoomClient::link_);
KORVI_REACH(Receive, &RoomLink::receive);

} // namespace korvi::fuzz

namespace {

void request(RoomClient& client, char16_t letter, RoomClient::DeliveryHold& hold) {
    const platform::RoomOptions options{.properties = {{"ThemeType", 1}}};
    switch (letter) {
    case 'j': client.joinOrCreateRoom("room", options); break;
    case 'c': client.createRoom("room", options); break;
    case 'r': client.joinRandomRoom(options.properties); break;
    case 'l': client.joinLobby(); break;
    case 'x': client.leaveRoom(); break;
    case 'h': hold = hold ? nullptr : client.holdDelivery(); break;
    case 'm':
        if (const auto other = client.otherPlayer()) client.call(*other, "OnSendTime", Json::array({0.5, true}));
        break;
    default: break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RoomClient& client = platform::roomService();
    client.connect({.userId = "me", .sessionToken = "token", .gameVersion = "0.01"});
    RoomClient::DeliveryHold hold;
    for (const QString& line : fuzz::textOf(data, size).split('\n')) {
        if (line.startsWith('!')) {
            request(client, line.size() > 1 ? line[1].unicode() : u'\0', hold);
        } else if (const auto& link = client.*memberOf(fuzz::Link())) {
            ((*link).*memberOf(fuzz::Receive()))(line);
        }
        engine().deliverPosted();
        (void)client.isMasterClient();
        (void)client.roomName();
    }
    hold = nullptr;
    client.disconnect();
    fuzz::endInput();
    return 0;
}
