#pragma once

#include "engine/core/Callback.h"

#include <QString>

namespace korvi::platform {

/// What the device tells of itself. One data folder is one device, so the identifiers are kept there, and the
/// hardware address, which all folders of a desktop would share, is withheld.
class DeviceIdentity {
public:
    virtual ~DeviceIdentity() = default;

    virtual QString hardwareAddress() const { return {}; }
    /// False when the platform refuses; otherwise the callback follows in a later frame.
    virtual bool requestAdvertisingIdentifier(Callback<QString> callback);
    virtual QString uniqueIdentifier() const;
};

DeviceIdentity& deviceIdentity();

/// Random hexadecimal digits, made on first use and kept in the data folder under that name.
QString lastingIdentifier(const QString& name);

} // namespace korvi::platform
