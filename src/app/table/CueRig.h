#pragma once

namespace korvi {

class ShotController;
struct Table;
namespace BallPool {
class GameManager;
}

/// Creates the cue with its aids and pads, the pointer tracker, the 3D cameras and the computer player.
ShotController& buildCueRig(const Table& table, BallPool::GameManager& match);

/// A step of `buildCueRig`, once the rig's nodes exist.
void buildCueCameras(ShotController& cue);

} // namespace korvi
