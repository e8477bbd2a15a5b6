#pragma once

#include "engine/core/Event.h"

#include <QString>

namespace korvi {

/// The stable identity of this device, which names its guest account.
class DeviceIDManager {
public:
    using DeviceIDHandler = Event<QString>;

    /// What a platform reports to an application that may not read the real address.
    static constexpr const char* UnsupportMacAddress = "02:00:00:00:00:00";

    static inline DeviceIDHandler deviceIDHandler;

    /// Raises `deviceIDHandler`, now or in a later frame, with the first that exists of: a digest of the hardware
    /// address, the advertising identifier, the device's unique identifier.
    static void GetDeviceID();
    static QString calcMd5(const QString& srcStr);
};

} // namespace korvi
