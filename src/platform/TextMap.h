#pragma once

#include "engine/core/Json.h"

#include <QMap>

namespace korvi::platform {

/// A JSON object's members as texts; one that is no text is given as its JSON. Empty for any other JSON value.
inline std::optional<QMap<QString, QString>> textMap(const Json& object) {
    if (!object.is_object()) return std::nullopt;
    QMap<QString, QString> map;
    for (const auto& member : object.items())
        if (QString& text = map[QString::fromStdString(member.key())]; !fromJson(member.value(), text))
            text = jsonText(member.value());
    return map;
}

} // namespace korvi::platform
