#pragma once

#include "engine/render/Model.h"

namespace korvi {

struct TableStyle;

/// The three materials that make up a table's look.
struct TableMaterials {
    explicit TableMaterials(const TableStyle& style);

    /// Its picture is laid out as `boardPicture`.
    MaterialRef board;
    /// Its colour is the cloth's.
    MaterialRef cloth;
    MaterialRef emblem;
};

/// The table of `TableLayout`, on its legs, with its tray.
Model tableModel(const MaterialRef& board, const MaterialRef& cloth, const MaterialRef& emblem);

} // namespace korvi
