/*
 * Blends the drawing camera each frame between two views. closeUp trails the cue's camera, and
 * overviewShare runs from 0 (close up) to 1 (overview) as isWatching() changes.
 */
#include "physics/TableCamera.h"

#include "engine/core/Tween.h"
#include "physics/ShotController.h"
#include "physics/Turn.h"

namespace korvi {
namespace {

constexpr float followRate = 14; // of the remaining way, per second
/// World units. A camera that stands quite still lets the renderer keep its picture of the scenery.
constexpr float arrivesWithin = 0.0005f;
constexpr float riseSeconds = 0.7f;

} // namespace

void TableCamera::onStart() {
    closeUp = shotController->cueCamera->object();
    // Starting at either end avoids a visible ride when the scene opens.
    overviewShare = isWatching() ? 1 : 0;
}

bool TableCamera::isWatching() const {
    return overview && (shotController->isParked() || !Turn::isLocal() || Turn::modeIs(PlayMode::Replay));
}

void TableCamera::onUpdate() {
    Camera& cueCamera = *shotController->cueCamera;
    cueCamera.fieldOfView = object().get<Camera>()->fieldOfView;

    const Transform& goal = cueCamera.object();
    if (glm::distance(closeUp.localPosition, goal.localPosition) < arrivesWithin) {
        // Mixing alone would only come ever nearer, so the last bit is taken in one step, rotation
        // included.
        closeUp = goal;
    } else {
        // At 60 frames per second this covers about 0.23 of the remaining way per frame.
        closeUp.localPosition = korvi::mix(closeUp.localPosition, goal.localPosition, time().delta() * followRate);
        closeUp.localRotation = mix(closeUp.localRotation, goal.localRotation, time().delta() * followRate);
    }

    overviewShare = clamp01(overviewShare + (isWatching() ? time().delta() : -time().delta()) / riseSeconds);
    // At share 0 both ends are closeUp, so an absent overview is never dereferenced: isWatching()
    // is then false and the share stays 0.
    const Transform& from = overviewShare == 1 ? *overview : closeUp;
    const Transform& to = overviewShare == 0 ? closeUp : *overview;
    const float share = eased(Ease::InOutSine, overviewShare);
    object().setPosition(korvi::mix(from.position(), to.position(), share));
    object().setRotation(mix(from.rotation(), to.rotation(), share));
}

} // namespace korvi
