/*
 * Builds a small scene of table, cue and balls, and glides its camera between a view of the table
 * and one of the cue. onStart creates the camera and cue objects that onUpdate moves, and show
 * merely sets the subject, which onUpdate follows frame by frame through closeness_.
 */
#include "products/PreviewStage.h"

#include "art/BallArt.h"
#include "art/CueArt.h"
#include "engine/core/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereRenderer.h"
#include "engine/scene/Camera.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "physics/TableLayout.h"
#include "products/ProductCue2D.h"
#include "products/ProductCue3D.h"
#include "products/ProductTable3D.h"
#include "products/ThemedTable.h"

namespace korvi {
namespace {

using TableLayout::ballRadius;

struct Viewpoint {
    Vec3 position, target;
    float width; // degrees across the view, whatever its shape
};
constexpr Viewpoint atTable{{-2.35f, 1.55f, -2.3f}, {-0.12f, -0.2f, 0}, 60};
constexpr Viewpoint atCue{{-1.2f, 0.4f, -0.72f}, {-0.56f, 0.03f, -0.1f}, 58};
constexpr Vec3 cueTip{0.45f, ballRadius, -0.02f};
constexpr float cueYaw = 86;         // degrees
constexpr float cueTurnSpeed = 50;   // degrees a second, about its own axis
constexpr float moveDuration = 0.5f; // seconds between the viewpoints

} // namespace

void PreviewStage::onStart() {
    camera_ = object().createChild("PreviewCamera");
    camera_->add<Camera>().drawsToWindow = false;
    cue_ = object().createChild("Cue3D");
    cue_->localPosition = cueTip;
    // Starts at the end that fits the subject, so a stage opened on the cue does not first glide
    // there from the table.
    closeness_ = subject_ == Subject::Cue ? 1 : 0;
    showProducts();
    rackBalls();
}

void PreviewStage::showProducts() {
    const auto flatCue = scenes().find<ProductCue2D>();
    // Done for both graphics modes, since the cue picture lives on a material that the flat cue
    // model below shares.
    if (flatCue->mainCue2DTexture) flatCue->cue2dMaterial->texture = flatCue->mainCue2DTexture;
    if (OctaroPoolNetworkGameAdapter::is3DGraphics) {
        start(scenes().find<ProductCue3D>()->ShowSavedProduct());
        start(scenes().find<ProductTable3D>()->ShowSavedProduct());
    } else {
        cueModel({}, flatCue->cue2dMaterial).addTo(*cue_, Model::Use::Prop);
        object().createChild("Table").add<ThemedTable>();
    }
}

void PreviewStage::rackBalls() {
    const auto paint = share(Material{.texture = ballSheet(), .gloss = 1});
    const Model::Piece shade = ballShadowModel();
    for (int ballId = 0; ballId < TableLayout::ballCount; ++ballId) {
        GameObject& ball = object().createChild("Ball");
        // Ball 0 lies in front of the cue: its centre is two radii from the tip, which leaves a
        // gap of one radius.
        ball.localPosition = ballId == 0 ? cueTip + Axis::right * 2.0f * ballRadius : displayRackSpot(ballId);
        auto& sphere = ball.add<SphereRenderer>();
        sphere.setMaterial(paint);
        // All balls share one material, and this area picks each ball's own part of the sheet.
        sphere.pictureArea = ballSheetArea(ballId);
        auto& shadow = ball.createChild("Shadow").add<MeshRenderer>();
        // A resting ball touches the cloth one radius below its centre, so the shadow lies a tenth
        // of a radius above the cloth.
        shadow.object().localPosition.y = -0.9f * ballRadius;
        shadow.mesh = shade.mesh;
        shadow.setMaterial(shade.material);
        shadow.order = -1;
    }
}

void PreviewStage::onUpdate() {
    const bool showsCue = subject_ == Subject::Cue;
    // A frame of 0.1 seconds moves this by 0.2, so the full way takes half a second. A change of
    // subject midway turns back from the point reached, without a jump.
    closeness_ = clamp01(closeness_ + (showsCue ? 1.f : -1.f) * time().delta() / moveDuration);
    const float way = eased(Ease::InOutSine, closeness_);
    camera_->localPosition = korvi::mix(atTable.position, atCue.position, way);
    camera_->lookAt(korvi::mix(atTable.target, atCue.target, way));
    Camera& camera = *camera_->get<Camera>();
    const float halfWidth = std::tan(glm::radians(mix(atTable.width, atCue.width, way) / 2));
    // Turns the width across into the angle the camera takes, so a narrow window does not cut off
    // the sides. With 60 degrees across and an aspect of 2, the result is about 32 degrees.
    camera.fieldOfView = 2 * glm::degrees(std::atan(halfWidth / camera.aspect()));
    // The spin follows the clock and not a running sum: at 2 seconds it stands at 100 degrees.
    // With the table as subject it is 0.
    cue_->localRotation = euler({0, cueYaw, showsCue ? cueTurnSpeed * static_cast<float>(time().now()) : 0});
}

} // namespace korvi
