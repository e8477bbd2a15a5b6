#pragma once

#include "art/TableStyle.h"
#include "engine/core/Texture.h"

/// The table's pictures. Each is painted only when it is shown.
namespace korvi {

/// The table from above, from rail edge to rail edge. Its middle has the cloth's own colour.
Texture boardPicture(const TableStyle& style);
/// What is printed on the cloth: see-through, twice as wide as high.
Texture emblemPicture(const TableStyle& style);
/// Near white; it tiles.
Texture feltPicture();
/// The whole table from above, with a rack on it.
Texture tablePreview(const TableStyle& style);
Texture themePreview(int themeIndex);
/// The style's name on a plaque.
Texture titlePicture(const TableStyle& style);

} // namespace korvi
