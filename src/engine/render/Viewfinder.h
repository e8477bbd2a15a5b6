#pragma once

#include "engine/render/Frame.h"

#include <optional>

namespace korvi {

/// Follows what a camera sees from tick to tick, so that nothing is drawn while nothing changes.
class Viewfinder {
public:
    /// Scenery at rest is drawn this many times, each slightly shifted, and averaged to smooth its edges.
    static constexpr int smoothingPasses = 8;

    /// The oldest running camera whose `drawsToWindow` is as given. Null when there is none, or nothing to see.
    static Camera* findCamera(bool drawsToWindow);

    /// Call once a tick; the camera may be null. True when the picture must be drawn again.
    bool look(const Camera* camera);

    const std::optional<Frame>& frame() const { return frame_; }
    /// How many passes the scenery has earned by resting; 0 while it or the camera moves.
    int passes() const { return passes_; }

private:
    std::optional<Frame> frame_;
    int passes_ = 0;
};

} // namespace korvi
