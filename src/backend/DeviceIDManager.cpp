/*
 * Works through a chain of identifiers and reports the result by event, so listeners must be
 * attached before GetDeviceID runs.
 */
#include "backend/DeviceIDManager.h"

#include "platform/DeviceIdentity.h"

#include <QCryptographicHash>

namespace korvi {

void DeviceIDManager::GetDeviceID() {
    const QString address = platform::deviceIdentity().hardwareAddress();
    if (!address.isEmpty() && address != UnsupportMacAddress) return deviceIDHandler.raise(calcMd5(address));

    const auto deliver = [](const QString& advertisingId) {
        deviceIDHandler.raise(advertisingId.isEmpty() ? platform::deviceIdentity().uniqueIdentifier() : advertisingId);
    };
    // When the request returns false, deliver runs at once with an empty text, which makes it
    // choose the unique identifier.
    if (!platform::deviceIdentity().requestAdvertisingIdentifier(unowned(deliver))) deliver({});
}

QString DeviceIDManager::calcMd5(const QString& srcStr) {
    return QCryptographicHash::hash(srcStr.toUtf8(), QCryptographicHash::Md5).toHex();
}

} // namespace korvi
