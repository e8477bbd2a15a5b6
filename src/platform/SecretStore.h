#pragma once

#include "engine/core/Json.h"

namespace korvi::platform {

/// The secrets of one data folder, in a sealed file that only its owner may read. A damaged file holds none.
class SecretStore {
public:
    /// Seals with a key file, for machines without a key service and for tests.
    SecretStore();
    explicit SecretStore(QByteArray key) : key_(std::move(key)) {}
    /// Keeps the key with the desktop's key service if one answers. Waits for it, so call it between frames.
    static std::shared_ptr<SecretStore> withKeychain();

    /// Empty when absent.
    QString read(const QString& name) const;
    void write(const QString& name, const QString& secret);
    void remove(const QString& name);

private:
    Json open() const;
    void seal(const Json& secrets) const;

    QByteArray key_;
};

SecretStore& secrets();

} // namespace korvi::platform
