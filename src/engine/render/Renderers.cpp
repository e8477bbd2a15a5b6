/*
 * Turns scene components into draw entries. Each renderer enters the engine's list when it is
 * created, and its `submit` later appends to the frame it is given: resting scenery to the stage,
 * everything else to the props. Spheres, lines and sprites are flat squares turned toward the eye,
 * so their transforms depend on the camera already stored in that frame.
 */
#include "engine/render/Frame.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderList.h"
#include "engine/render/SphereRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace korvi {
namespace {

// The squares of spheres and lines are this much larger than the shape, to hold its soft edge. See their shaders.
constexpr float sphereMargin = 1.2f;
constexpr float lineMargin = 3;
// Below the default order of 0, so shadows come before other transparent things.
constexpr int shadowOrder = -10;

} // namespace

void Renderer::onCreate() { engine().service<RenderList>().add(*this); }

void MeshRenderer::submit(Frame& frame) const {
    if (!mesh) return;
    const Mat4 transform = object().matrix();
    auto& draws = isScenery ? frame.stage.scenery : frame.props;
    for (const MaterialRef& layer : materials) {
        draws.push_back({Draw::Shape::Surface, mesh, transform, *layer, order, hidesOthers});
        // An eye with a w of 0 means a view without perspective. The flag is set on the draw's own
        // copy, so the shared material stays as it is.
        draws.back().material.onTop |= castsShadow && frame.stage.eye.w == 0;
    }
    if (!castsShadow) return;
    // One shadow is cast however many layers there are, and the first layer's picture shapes it.
    const Material shadow{.texture = material().texture, .transparent = true};
    frame.props.push_back({Draw::Shape::Shadow, mesh, transform, shadow, shadowOrder});
}

void SphereRenderer::submit(Frame& frame) const {
    const Vec3 centre = object().position();
    float outline = radius;
    if (frame.stage.eye.w != 0) { // from close by, a sphere hides more than its radius
        // With radius 3 at distance 5 the share is 0.6, the root 0.8 and the visible outline 3.75.
        // An eye on or inside the sphere draws nothing, which also keeps the root above zero.
        const float share = radius / glm::distance(Vec3(frame.stage.eye), centre);
        if (share >= 1) return;
        outline /= std::sqrt(1 - share * share);
    }
    // The square does not turn with the object, so the rotation travels separately for the shader
    // to turn the picture.
    frame.props.push_back({.shape = Draw::Shape::Sphere,
                           .mesh = unitSquare(),
                           .transform = frame.facingEye(centre, 2 * outline * sphereMargin),
                           .material = material(),
                           .order = order,
                           .rotation = object().rotation(),
                           .pictureArea = pictureArea});
}

void LineRenderer::submit(Frame& frame) const {
    // Starting at 1 keeps `end - 1` valid and skips the loop for an empty list.
    for (std::size_t end = 1; end < points.size(); ++end) {
        const Vec3 along = points[end] - points[end - 1];
        const Vec3 middle = points[end] - along / 2.0f;
        const Vec3 normal = frame.towardEye(middle);
        const Vec3 across = normalized(glm::cross(along, normal)) * width * lineMargin;
        // The first column keeps the segment's full length, so the square stretches from point to
        // point; the third makes it three widths broad, 0.018 for a width of 0.006.
        const Mat4 transform{glm::vec4(along, 0), glm::vec4(normal, 0), glm::vec4(across, 0), glm::vec4(middle, 1)};
        frame.props.push_back({Draw::Shape::Line, unitSquare(), transform, material(), order});
    }
}

void SpriteRenderer::submit(Frame& frame) const {
    const Mat4 transform = frame.facingEye(object().position(), object().scale().x);
    for (const MaterialRef& layer : materials)
        frame.props.push_back({Draw::Shape::Surface, unitSquare(), transform, *layer, order});
}

void Model::addTo(GameObject& object, Use use) const {
    for (const Piece& piece : pieces) {
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = piece.mesh;
        // The material is shared, not copied: changing it through one object changes all objects
        // made from this model.
        renderer.setMaterial(piece.material);
        renderer.isScenery = use == Use::Scenery;
        renderer.castsShadow = use == Use::Prop;
        renderer.order = use == Use::Prop ? 1 : 0; // after the spheres, which then hide it where they should
        renderer.hidesOthers = piece.hidesOthers;
    }
}

} // namespace korvi
