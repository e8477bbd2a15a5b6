#pragma once

#include "hub/Room.h"
#include "products/ContentListManager.h"

namespace korvi {

/// A list of rooms, each row with its players' cards side by side, or of single players; `RoomList` in QML.
class RoomsListManager : public ContentListManager {
public:
    static inline Event<Room> OnSelecRoom;
    static inline Event<PlayerProfilePtr> OnSelecPlayerProfile;

    explicit RoomsListManager(const QString& name) : ContentListManager(name) {}

    void UpdateRooms(const std::vector<Room>& rooms);
    void UpdatePlayers(const PlayerProfiles& players);

private:
    void addRow(const PlayerProfiles& players, Callback<> onSelected);
};

} // namespace korvi
