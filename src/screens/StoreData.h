#pragma once

#include "platform/Preferences.h"

namespace korvi {

/// Remembers the name of the last match room.
class StoreData {
public:
    static StoreData& Instance() {
        static StoreData instance;
        return instance;
    }

    QString GetRoomName() const { return platform::preferences().getString(roomNameKey); }
    void SetRoomName(const QString& name) { platform::preferences().setString(roomNameKey, name); }

private:
    static constexpr const char* roomNameKey = "sToreDataRoomName";
};

} // namespace korvi
