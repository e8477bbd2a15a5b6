/*
 * Turns the platform's connection reports into status texts, raised as an event while the
 * component is enabled. The static queries ask the platform each time and need no instance.
 */
#include "backend/InternetReachability.h"

#include "platform/Reachability.h"

namespace korvi {

void InternetReachability::onCreate() {
    if (!claimInstance()) return;
    object().name = "InternetReachability";
    object().keepAcrossScenes();
}

void InternetReachability::onEnable() {
    platform::reachability().watch(
        bind([this](bool connected) { ConnectionStatusUpdate(connected ? connectedStatus : disconnectedStatus); }));
}

void InternetReachability::onDisable() { platform::reachability().stopWatching(); }

bool InternetReachability::IsConnected() { return platform::reachability().isConnected(); }

// Only "wifi", in upper or lower case, gives WIFI. Any other text counts as CELLULAR, even when
// there is no connection.
NetworkType InternetReachability::GetNetworkType() {
    return GetConnectionType().toLower() == "wifi" ? NetworkType::WIFI : NetworkType::CELLULAR;
}

QString InternetReachability::GetConnectionType() { return platform::reachability().networkType(); }

void InternetReachability::GetNetworkSpeed(Callback<QString> callback) {
    // Stored first, because the answer is delivered through it before this method returns.
    // Offline, the callback receives "Disconnected" in place of a speed.
    OnNetworkSpeed = std::move(callback);
    if (IsConnected())
        NetworkSpeed(platform::reachability().speed());
    else
        NetworkSpeedError(disconnectedStatus);
}

void InternetReachability::ConnectionStatusUpdate(const QString& status) {
    Log::info("Connection: " + status);
    OnConnectionStatusUpdate.raise(status);
}

} // namespace korvi
