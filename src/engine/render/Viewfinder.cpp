/*
 * Compares each tick's captured frame with the last to decide whether to redraw and how many
 * smoothing passes are due.
 */
#include "engine/render/Viewfinder.h"

#include "engine/render/RenderList.h"
#include "engine/scene/Camera.h"

namespace korvi {

Camera* Viewfinder::findCamera(bool drawsToWindow) {
    if (engine().service<RenderList>().all().empty() || (drawsToWindow && display().sceneryHeld)) return nullptr;
    for (const auto& camera : scenes().findAll<Camera>())
        if (camera->isRunning() && camera->drawsToWindow == drawsToWindow) return camera.get();
    return nullptr;
}

bool Viewfinder::look(const Camera* camera) {
    const auto before = std::exchange(frame_, camera ? std::optional(Frame::capture(*camera)) : std::nullopt);
    if (!frame_ || !before || frame_->stage != before->stage) {
        passes_ = 0;
        // A camera that has just gone still asks for one more drawing, so that its picture can be
        // cleared.
        return frame_ || before;
    }
    // After a change, eight quiet ticks raise the count from 0 to 8 and redraw each time; from
    // then on only changed props do.
    if (passes_ == smoothingPasses) return frame_->props != before->props;
    ++passes_;
    return true;
}

} // namespace korvi
