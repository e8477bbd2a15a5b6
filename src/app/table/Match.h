#pragma once

namespace korvi {

namespace BallPool {
class GameManager;
}

/// Creates the table's navigator, the match controller and the HUD (its `gameUIController`). Call it before
/// the cue is built: the shot controller needs the match core to exist when it is created.
BallPool::GameManager& buildMatch();

/// Call it last. Finds the physics, the shot controller and the computer opponent, and hands them to the match
/// controller and the HUD. Whoever builds the balls and the cameras sets `balls` and the HUD's three cameras.
void connectMatch(BallPool::GameManager& match);

} // namespace korvi
