#pragma once

#include "art/TableStyle.h"
#include "engine/render/Model.h"

namespace korvi {

/// The floor and the walls around the table, under the style's name.
Model roomModel(const TableStyle& style);

/// One tile of the floor.
QImage paintFloor(const TableStyle& style);
/// One bay of the walls, from the floor up.
QImage paintWall(const TableStyle& style);

} // namespace korvi
