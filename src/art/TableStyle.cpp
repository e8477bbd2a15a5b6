/*
 * Holds the built-in table styles in one array that is made on the first call and shared by all
 * callers.
 */
#include "art/TableStyle.h"

namespace korvi {

// Rows are filled by position, so the columns must follow the order of `TableStyle`'s fields.
// Callers such as `themePreview` pick a theme by index, so moving a row changes what an index
// means.
const std::array<TableStyle, 5>& tableThemes() {
    using enum TableStyle::Floor;
    using enum TableStyle::Wall;
    // clang-format off
    static const std::array<TableStyle, 5> themes{{
        // name             cloth     wood      grain     metal     inlay     emblem  floor     wall              glow
        {"Emerald Club",    0x1fa866, 0x8f4f22, 0x3d1a08, 0xd9b765, 0xe8c98a, 8,  Planks, 0x4a3222, Panels, 0x1d4538, 0xffd590},
        {"Sapphire Lounge", 0x2b93e0, 0x54341f, 0x1c0e06, 0xcfd8e3, 0xb9c8dc, 4,  Carpet, 0x1d2c4e, Panels, 0x223a66, 0xcfe4ff},
        {"Ruby Room",       0xbb2f3c, 0x5e2015, 0x1f0604, 0xe0b04e, 0xe0b04e, 6,  Carpet, 0x3d1c22, Panels, 0x5a1c26, 0xffc27a},
        {"Neon Nights",     0x7249d6, 0x22222e, 0x08080e, 0x9aa3b8, 0x35f0ff, 3,  Tiles,  0x211c3a, Neon,   0x1b1433, 0xff4fc3},
        {"Gold Palace",     0x4d5a68, 0xe9dcc0, 0xb39a6a, 0xf0bf3f, 0xb8860b, 12, Tiles,  0x40362a, Panels, 0x6b5427, 0xffe2a0},
    }};
    // clang-format on
    return themes;
}

} // namespace korvi
