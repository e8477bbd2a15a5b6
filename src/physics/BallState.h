#pragma once

namespace korvi {

/// What has just happened to a ball; see `Ball::OnState`.
enum class BallState {
    Non,
    /// It was placed, or a shot starts.
    SetState,
    StartMove,
    Move,
    HitBall,
    HitBoard,
    EnterInPocket,
    MoveInPocket,
    ExitFromPocket,
    EndMove,
};

} // namespace korvi
