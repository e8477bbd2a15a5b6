#pragma once

#include "engine/scene/Camera.h"

namespace korvi {

class ShotController;

/// Moves the camera that draws the 3D table. It goes where the cue's camera is, smoothing that one's cuts, and
/// rises to `overview` while the player has only to watch.
class TableCamera : public Component {
public:
    Handle<ShotController> shotController;
    /// Absent when the cue's camera sees the whole table anyway.
    Handle<GameObject> overview;

private:
    void onStart() override;
    void onUpdate() override;
    bool isWatching() const;

    /// Relative to the parent of the cue's camera, so that the view never lags behind the aim.
    Transform closeUp;
    float overviewShare = 0;
};

} // namespace korvi
