#pragma once

#include "engine/scene/Component.h"

namespace korvi {

class BallListener;
class PhysicsManager;

/// Takes the balls that drop into one pocket: each sinks where this object is, then rolls along the run that the
/// object's children mark, and stops behind those that came before it.
class Pocket : public Component {
public:
    struct BallRoll {
        Handle<BallListener> ball;
        /// Along the run: where the ball is to stop, and how far it has got.
        float maxLength = 0;
        float distance = 0;
        /// How far from the run's end a replay found the ball, which tells its place in the queue.
        float recordedGap = 0;
        RoutineHandle routine;
    };
    using Queue = std::vector<std::shared_ptr<BallRoll>>;

    int id = 0;
    /// The balls in the run, the foremost first. Pockets that feed the same run share one.
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();

    /// How far the next ball may roll.
    float currentLength() const;
    void OnBallHit(BallListener& ball);

private:
    void onCreate() override;

    void onBallRestored(BallListener& ball);
    void remove(const BallListener& ball);
    void shareOutRun();
    void closeUp();

    Routine RollTheBall(std::shared_ptr<BallRoll> roll, bool sinksFirst);
    Routine sink(Handle<BallListener> ball);
    Vec3 pointAt(float distance) const;
    void moveBall(BallListener& ball, Vec3 position, bool rolling) const;

    Handle<PhysicsManager> physicsManager;
    std::vector<Vec3> nodes;
    float length = 0;
};

} // namespace korvi
