#pragma once

#include "engine/scene/Component.h"

namespace korvi {

enum class NetworkType { NONE, WIFI, CELLULAR, LAN };

/// Tells the game whether the device is online, and when that changes. Kept across scenes.
class InternetReachability : public SingleComponent<InternetReachability> {
public:
    static constexpr const char* connectedStatus = "Connected";
    static constexpr const char* disconnectedStatus = "Disconnected";

    static bool IsConnected();
    /// WIFI or CELLULAR.
    static NetworkType GetNetworkType();
    static QString GetConnectionType();
    void GetNetworkSpeed(Callback<QString> callback);

    /// With one of the two status texts above.
    Event<QString> OnConnectionStatusUpdate;

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void ConnectionStatusUpdate(const QString& status);
    void NetworkSpeed(const QString& speed) { OnNetworkSpeed(speed); }
    void NetworkSpeedError(const QString& error) { OnNetworkSpeed(error); }

    Callback<QString> OnNetworkSpeed;
};

} // namespace korvi
