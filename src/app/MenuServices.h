#pragma once

#include "engine/ui/Navigator.h"

namespace korvi {

class FriendUiManager;
class MessageHandler;
class MessageUIHandler;
class RemoteValuesManager;

/// The menu scene's own among them.
struct MenuServices {
    RemoteValuesManager& remoteValuesManager;
    MessageHandler& messageHandler;
    MessageUIHandler& messageUIHandler;
    FriendUiManager& friendUiManager;
};

/// Creates connectivity, push messages, remote values, the support chat and the friends client and screens.
MenuServices addMenuServices();
/// The ways into and out of the friends, search and chat screens.
std::vector<ui::Route> socialRoutes();

} // namespace korvi
