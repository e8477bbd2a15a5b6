/*
 * Gives the bodies, aids and cue their visible form for the 2D and the 3D view. One
 * `ThreDTwoDManager` receives a material for each view, and functions that add a shadow or a
 * highlight to an object. `buildTableLooks` works on finished parts: it needs the balls of
 * `buildTableBodies`, and the slider, aids and table camera that `buildCueRig` leaves behind. The
 * loaders for bought cues and tables are created here too and handed to the cue.
 */
#include "app/table/TableLooks.h"

#include "app/table/Table.h"
#include "art/BallArt.h"
#include "art/CueArt.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SphereRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/BallPoolGameLogic.h"
#include "match/GameUIController.h"
#include "physics/Ball.h"
#include "physics/Camera2DFraming.h"
#include "physics/CameraFitToScreen.h"
#include "physics/ShotController.h"
#include "physics/TableLayout.h"
#include "physics/ThreDTwoDManager.h"
#include "products/Load2DCue.h"
#include "products/Load2DTable.h"
#include "products/Load3DCue.h"
#include "products/Load3DTableScene.h"
#include "products/ProductCue2D.h"
#include "products/ThemedTable.h"

namespace korvi {
namespace {

using TableLayout::ballRadius;

/// Balls and the ghost ball have order 0, and cues 1.
enum DrawOrder { shadowOrder = -2, lineOrder = -1, highlightOrder = 1, handOrder = 2 };

constexpr Vec3 shadowsFallFrom{-0.25f, 0, 0.75f};
// Measured from the centre, so a quarter of a radius remains between the tip and the ball's
// surface.
constexpr float tipGap = 1.25f * ballRadius; // from the cue ball's centre
constexpr float buttLift = 6;                // degrees; carries a level 3D cue over the rails

void dressBalls(const Table& table, ThreDTwoDManager& looks) {
    for (int ballId = 0; const auto& ball : table.balls) {
        auto& sphere = ball->object().add<SphereRenderer>();
        sphere.radius = ballRadius;
        // The balls come in order of id, so the running number picks each ball's own part of the
        // sheet.
        sphere.pictureArea = ballSheetArea(ballId++);
    }
    const Texture sheet = ballSheet();
    looks.ballsConteyner = table.ballsContainer;
    // Both materials use the one sheet, so the views differ in gloss and not in the picture.
    looks.balls3DMaterial = share(Material{.texture = sheet, .gloss = 1});
    looks.balls2DMaterial = share(Material{.texture = sheet, .gloss = 0.85f}); // a picture adds its sheen

    // A function and not a finished object: the manager can call it for an object of its choice.
    // The model is captured by value, since the call may come long after this function has
    // returned.
    looks.ballShadow = [shadow = ballShadowModel()](GameObject& object) {
        auto& renderer = object.add<MeshRenderer>();
        renderer.mesh = shadow.mesh;
        renderer.setMaterial(shadow.material);
        renderer.order = shadowOrder;
    };
    // The highlight material is made once, when the function is created, and shared by the sprites
    // it adds. They are drawn just in orthographic views.
    looks.ballBlick =
        [highlight = share(Material{.texture = ballHighlightPicture(), .transparent = true})](GameObject& object) {
            object.localScale = Vec3(2 * ballRadius);
            auto& renderer = object.add<SpriteRenderer>();
            renderer.setMaterial(highlight);
            renderer.order = highlightOrder;
            renderer.shownIn = Renderer::Views::Orthographic;
        };
}

void dressAids(ShotController& cue, ThreDTwoDManager& looks) {
    // The list holds copies of the handles, but these still lead to the cue's own lines, so the
    // changes reach them.
    for (const auto& line : {cue.cueBallSimpleLine, cue.targetBallSimpleLine}) {
        line->order = lineOrder;
        line->width = 0.0055f;
        line->material().color.a = 0.9f;
    }
    looks.ballChecker = cue.ballCheckerRenderer;
    looks.ballChecker3DMaterial = share(Material{.shading = Material::Shading::Glass, .gloss = 1, .transparent = true});
    looks.ballChecker2DMaterial = share(Material{.shading = Material::Shading::Glass, .transparent = true});

    // Finds the sprite renderer that `addAids` put on the hand, through its base type.
    looks.hand = cue.hand->get<Renderer>();
    looks.hand->order = handOrder;
    const Material glove{.texture = Texture::asset("images/hand.svg"), .transparent = true, .onTop = true};
    // Both views get the same shared material, so a change to it shows in 2D and in 3D.
    looks.hand3DMaterial = looks.hand2DMaterial = {share(glove)};
}

// Both holders hang on the slider, so they follow the cue's turn, elevation, shift and pull-back
// without code of their own.
void hangCues(ShotController& cue, ThreDTwoDManager& looks) {
    looks.cue2D = cue.cueSlider->createChild("Cue2D");
    looks.cue3D = cue.cueSlider->createChild("Cue3D");
    for (const auto& holder : {looks.cue2D, looks.cue3D}) {
        holder->localPosition.z = -tipGap;
        holder->localRotation = euler({buttLift, 0, 0});
    }
    // Taken from the product itself, so `addProducts` must have created the 2D cue product by now.
    // The flat and the turned cue both wear this material.
    const MaterialRef picture = scenes().find<ProductCue2D>()->cue2dMaterial;
    const auto hang = [&](const Model& model, Renderer::Views views) {
        GameObject& shape = looks.cue2D->createChild(model.name);
        model.addTo(shape, Model::Use::Prop);
        shape.get<Renderer>()->shownIn = views;
    };
    // `Cue2D` can hold two shapes with the same picture: a flat one for orthographic views and a
    // turned one for perspective. A replay gets the flat one alone.
    hang({"Flat", {{share(flatCueMesh()), picture}}}, Renderer::Views::Orthographic);
    if (BallPoolGameLogic::playMode != PlayMode::Replay)
        hang(cueModel("Turned", picture), Renderer::Views::Perspective);
}

void addLoaders(ShotController& cue) {
    GameObject& loaders = scenes().create("LookLoaders");
    cue.load2DCue = loaders.add<Load2DCue>();
    cue.load3DCue = loaders.add<Load3DCue>();
    cue.load2DTable = loaders.add<Load2DTable>();
    cue.load3DTable = loaders.add<Load3DTableScene>();
}

void addCameras(GameUIController& hud) {
    hud.camera2D = scenes().create("Camera2D").add<Camera>();
    hud.camera2D->object().add<Camera2DFraming>();
    // The table camera comes from `buildCueCameras`, so the cue's cameras must exist before this
    // runs.
    hud.tableCamera->object().add<CameraFitToScreen>();
}

} // namespace

void buildTableLooks(const Table& table, ShotController& cue) {
    auto& looks = scenes().create("TableLooks").add<ThreDTwoDManager>();
    // The position of this object stands for the direction the shadows come from; nothing visible
    // is placed here.
    looks.object().localPosition = shadowsFallFrom;
    looks.shotController = cue;
    looks.threDTable = scenes().create("Table3D"); // `Load3DTableScene` brings the table itself
    looks.twoDTable = scenes().create("Table2D");
    looks.twoDTable->add<ThemedTable>();
    dressBalls(table, looks);
    dressAids(cue, looks);
    hangCues(cue, looks);
    addLoaders(cue);
    addCameras(*cue.uiController);
}

} // namespace korvi
