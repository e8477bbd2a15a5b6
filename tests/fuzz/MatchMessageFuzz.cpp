// The opponent's match messages as the room service delivers them: a name, then the arguments as a JSON array.
#include "FuzzSetup.h"
#include "engine/core/Json.h"
#include "hub/NetworkManager.h"
#include "platform/RoomClient.h"

using namespace korvi;

namespace {

const platform::RoomPlayer opponent{.number = 2, .userId = "opponent"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    fuzz::startEngine();
    NetworkManager::network(); // listens to the room service, as in the game
    platform::roomService().onPlayerEntered.raise(opponent);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = fuzz::textOf(data, size);
    const qsizetype end = text.indexOf('\n');
    platform::roomService().onCall.raise(opponent, text.left(end), parseJson(end < 0 ? QString() : text.mid(end + 1)));
    fuzz::endInput();
    return 0;
}
