#pragma once

#include "engine/core/Owner.h"

#include <QMap>
#include <QString>

#include <optional>

namespace korvi::platform {

/// Remote values and analytics, both kept by the server.
class AppServices : public Owner {
public:
    using Texts = QMap<QString, QString>;

    /// Reports in the next frame: the empty text when the services can be used, else what is wrong.
    void checkDependencies(Callback<QString> onChecked);
    /// Always asks the server. Reports the values, or nothing and the reason.
    virtual void fetchRemoteValues(Callback<std::optional<Texts>, QString> onFetched);
    /// Nobody hears whether it arrived.
    virtual void logEvent(const QString& name, const Texts& parameters);
};

AppServices& appServices();

} // namespace korvi::platform
