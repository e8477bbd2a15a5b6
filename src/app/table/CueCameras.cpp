#include "app/table/CueRig.h"
#include "match/GameUIController.h"
#include "physics/Camera3DRotator.h"
#include "physics/ShotController.h"
#include "physics/TableCamera.h"

namespace korvi {
namespace {

/// Behind the cue ball, relative to its centre.
struct CuePose {
    float back, up, pitch;
};
/// The cue ball below the middle of the screen, with room under it to draw back; the far rail clear of the HUD.
constexpr CuePose resting{1.35f, 0.62f, 21};
constexpr CuePose aiming{1.0f, 0.42f, 19};
constexpr CuePose settingSpin{0.45f, 0.2f, 22};

/// From over the near rail; the distance lets the table fit between the controls of a 16:9 screen.
constexpr float overviewDistance = 3.5f;
constexpr float overviewElevation = 46; // degrees
constexpr float wideAspect = 16.0f / 9;

// The pointer's ray starts at the near plane and is short. These put that plane just before the nearest cloth.
constexpr float firstPersonNearClip = 0.8f;
constexpr float overviewNearClipMargin = 1.5f;

GameObject& addPose(GameObject& cuePivot, const QString& name, const CuePose& pose) {
    GameObject& node = cuePivot.createChild(name);
    node.localPosition = {0, pose.up, -pose.back};
    node.localRotation = euler({pose.pitch, 0, 0});
    return node;
}

void addOrbit(ShotController& cue, float distance) {
    // The camera pad tilts the centre about its z, which this turns to lie along the table.
    GameObject& orbit = scenes().create("CameraOrbit");
    orbit.localRotation = lookRotation(-Axis::right);
    cue.tableCameraCenter = orbit.createChild("TableCameraCenter");
    orbit.add<Camera3DRotator>().tableCameraCenter = cue.tableCameraCenter;

    cue.cameraThirdPersonPosition = scenes().create("Overview");
    cue.cameraThirdPersonPosition->localRotation = euler({overviewElevation, 0, 0});
    cue.cameraThirdPersonPosition->localPosition = -cue.cameraThirdPersonPosition->forward() * distance;
}

} // namespace

void buildCueCameras(ShotController& cue) {
    const bool firstPerson = cue.cueControlType == ShotController::CueControlType::FirstPerson;
    const float distance = overviewDistance * std::max(1.0f, wideAspect / display().aspect());
    cue.cameraStandartPosition = addPose(*cue.cuePivot, "CameraResting", resting);
    cue.cueTargetingIn3DModePosition = addPose(*cue.cuePivot, "CameraAiming", aiming);
    cue.cameraAimingPosition = addPose(*cue.cuePivot, "CameraSettingSpin", settingSpin);
    addOrbit(cue, distance);

    cue.cueCamera = cue.cuePivot->createChild("CueCamera").add<Camera>();
    cue.cueCamera->nearClip = firstPerson ? firstPersonNearClip : distance - overviewNearClipMargin;
    cue.cueCamera->setEnabled(false);
    cue.uiController->cueCamera = cue.cueCamera;

    GameObject& shown = scenes().create("TableCamera");
    cue.uiController->tableCamera = shown.add<Camera>();
    auto& mover = shown.add<TableCamera>();
    mover.shotController = cue;
    if (firstPerson) mover.overview = cue.cameraThirdPersonPosition;
}

} // namespace korvi
