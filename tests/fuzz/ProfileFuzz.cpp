// The player profile that the opponent sends: closed fields, "id;picture;...;isTournament;".
#include "FuzzSetup.h"
#include "hub/NetworkManager.h"

using namespace korvi;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    fuzz::startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto isFriend = [](const QString& id) { return id.startsWith('f'); };
    if (const auto profile = NetworkManager::PlayerFromString(fuzz::textOf(data, size), isFriend))
        (void)NetworkManager::PlayerToString(profile);
    fuzz::checkNoFault();
    return 0;
}
