#pragma once

#include "engine/core/Texture.h"

#include <QStringList>

namespace korvi {

/// The avatars that come with the game; the catalogue has more.
inline QStringList builtInAvatarNames() { return {"Rookie", "Ivy", "Duke", "Nova", "Mika", "Ace", "Zara", "Captain"}; }

/// Empty when no built-in avatar has that name.
inline Texture builtInAvatar(const QString& name) {
    if (!builtInAvatarNames().contains(name)) return {};
    return Texture::asset("images/avatars/" + name.toLower() + ".svg");
}

} // namespace korvi
