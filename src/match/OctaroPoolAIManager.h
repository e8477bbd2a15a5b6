#pragma once

#include "match/BallPoolAIManager.h"

namespace korvi {

/// The computer player of eight-ball.
class OctaroPoolAIManager : public BallPoolAIManager {
public:
    bool FindException(int ballId) const override;
};

} // namespace korvi
