/*
 * Records what a camera sees as plain draws that can be painted later. `capture` fills in the
 * camera's values, lets the running renderers submit their draws, and sorts both lists.
 */
#include "engine/render/Frame.h"

#include "engine/render/RenderList.h"
#include "engine/scene/Camera.h"

namespace korvi {
namespace {

/// Solid things come first, so that what they hide is never shaded.
void sortForDrawing(std::vector<Draw>& draws, Vec3 forward) {
    // Compared from left to right: things on top go last, blended ones follow solid ones, then
    // `order` decides. Among blended draws the farther comes first: depths 5 and 2 give -5 and -2.
    // Solid ones tie at 0 and keep their submitted order.
    std::ranges::stable_sort(draws, {}, [forward](const Draw& draw) {
        const bool isBlended = draw.material.transparent || draw.shape != Draw::Shape::Surface;
        const float nearness = isBlended ? -glm::dot(Vec3(draw.transform[3]), forward) : 0;
        return std::tuple(draw.material.onTop, isBlended, draw.order, nearness);
    });
}

} // namespace

Frame Frame::capture(const Camera& camera) {
    const GameObject& place = camera.object();
    Frame frame;
    frame.stage.viewProjection = camera.projectionMatrix() * camera.viewMatrix();
    frame.stage.eye = camera.orthographic ? glm::vec4(-place.forward(), 0) : glm::vec4(place.position(), 1);
    frame.stage.cameraUp = place.up();
    frame.stage.area = camera.drawsToWindow ? camera.rect : Rect{0, 0, 1, 1};
    frame.stage.size = {camera.pixelRect().width, camera.pixelRect().height};
    const auto otherViews = camera.orthographic ? Renderer::Views::Perspective : Renderer::Views::Orthographic;
    for (const auto& renderer : engine().service<RenderList>().all())
        if (renderer->isRunning() && renderer->shownIn != otherViews) renderer->submit(frame);
    sortForDrawing(frame.stage.scenery, place.forward());
    sortForDrawing(frame.props, place.forward());
    return frame;
}

// The square's own x axis goes to the right, its y axis toward the camera and its z axis up.
// Looking straight along `cameraUp` leaves no right direction, and the square collapses to
// nothing.
Mat4 Frame::facingEye(Vec3 centre, float side) const {
    const Vec3 normal = towardEye(centre);
    const Vec3 right = normalized(glm::cross(normal, stage.cameraUp));
    const Vec3 up = glm::cross(right, normal);
    return {glm::vec4(right * side, 0), glm::vec4(normal * side, 0), glm::vec4(up * side, 0), glm::vec4(centre, 1)};
}

const MeshRef& unitSquare() {
    static const MeshRef square = share(flatRectangle({1, 1}));
    return square;
}

} // namespace korvi
