#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/core/Texture.h"

namespace korvi {

/// Shown wherever a player has no picture.
Texture defaultProfilePicture();

/// Downloads a player's picture and reports once: true with its square, or false with nothing when the address is
/// not http(s), the download fails, or the picture is corrupt or huge. Start it or await it like any routine.
Routine fetchProfilePicture(QString url, Callback<bool, Texture> onFetched);

} // namespace korvi
