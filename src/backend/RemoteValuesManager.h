#pragma once

#include "backend/FirebaseHandler.h"
#include "social/AdsConditions.h"

namespace korvi {

/// Turns fetched remote values into stored settings and events. An unreadable value is skipped.
class RemoteValuesManager : public Component {
public:
    /// Whether a newer version exists, and whether updating is mandatory.
    Event<bool, bool> onGameUpdateAvailable;
    Event<bool> onUnderMaintenanceChecked;
    /// Whether only tournaments are offered.
    Event<bool> onFetchGameMode;
    static inline Event<AdsConditions> onAdsConditionsCheck;

    /// Stores the room service's protocol for this platform, which the match engine takes up when it is next made.
    static void SelectMultiplayerProtocol(const RemoteValues& remoteValues);

private:
    void onEnable() override;
    void OnRemoteValuesFetched(bool ok, const RemoteValues& values);
    void checkVersion(const QString& text);
};

} // namespace korvi
