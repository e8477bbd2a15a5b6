#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// Tells the rest of the game whether the room service is usable, and drives the room's side of the handshake.
class PunCallbacks : public Component {
public:
    static inline Event<bool> onConnectedToMaster;
    static inline Event<bool> onConnectedToService;
    /// This device has become the room's master client.
    static inline Event<> onMasterClientSwitched;
    /// Both stay set inside a room.
    static inline bool isConnectedToMaster = false;
    static inline bool isConnectedToService = false;

    static bool IsConnectedAndReady() { return isConnectedToMaster && isConnectedToService; }

private:
    void onCreate() override;
    void onEnable() override;
    void listenToFailures();
    static void OnDisconnected();
    static void OnJoinedRoom();
    static void OnOpponentPlayerSet();
};

} // namespace korvi
