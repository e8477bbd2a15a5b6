#pragma once

namespace korvi {

class ShotController;
struct Table;

/// Makes the table, the balls and the cue visible, and adds the 2D camera and the loaders of chosen looks.
void buildTableLooks(const Table& table, ShotController& cue);

} // namespace korvi
