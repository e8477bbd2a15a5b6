/*
 * Prepares the cue in its scene: creation measures the ball, takes baselines for later change
 * checks, places the camera and sets up either play or replay. Enabling resets the pointer state,
 * and starting launches the control routine. If the network is not initialized, creation disables
 * the component and skips the rest of its set-up.
 */
#include "physics/ShotController.h"

#include "hub/NetworkManager.h"
#include "match/BallPoolGameManager.h"
#include "match/GameUIController.h"
#include "match/OctaroPoolAIManager.h"
#include "physics/Ball.h"
#include "physics/InputOutput.h"
#include "physics/Layers.h"
#include "physics/PhysicsManager.h"
#include "physics/Turn.h"
#include "products/ProductLines.h"

namespace korvi {

void ShotController::onCreate() {
    if (!NetworkManager::initialized) return setEnabled(false);

    // Zero means that no length was bought, so the scene's value stays.
    if (const float bought = ProductLines::lineLength(); bought != 0) lineLength = bought;
    // The scale is the ball's diameter: 0.06 gives a radius of 0.03.
    cueBallRadius = cueBall->object().scale().x / 2;
    clothLayer = physics().mask(Layers::cloth);
    boardLayer = physics().mask(Layers::board);
    ballLayer = physics().mask(Layers::ball);
    cueBallLayer = physics().mask(Layers::cueBall);
    cueVerticalStartRotation = cueVertical->localRotation;
    // ballChanged compares with chackPosition and cueChanged with sharedPose, so the starting
    // layout does not count as a change.
    ballPosition = smoothBallPosition = chackPosition = cueBall->position();
    sharedPose = currentPose();
    placeCamera();

    listen(uiController->OnShot, &ShotController::OnShot);
    if (Turn::modeIs(PlayMode::Replay))
        setUpReplay();
    else
        setUpPlay();
}

void ShotController::placeCamera() {
    if (cueControlType == CueControlType::FirstPerson) return moveCameraToward(*cameraStandartPosition, 1);
    GameObject& camera = cueCamera->object();
    camera.setParent(tableCameraCenter.get());
    camera.setPosition(cameraThirdPersonPosition->position());
    camera.lookAt(tableCameraCenter->position());
}

void ShotController::setUpPlay() {
    shotBack.show();
    // Makes the present aim the baseline, so that an unforced TryCalculateShot reacts only to what
    // has moved since.
    RessetChanged();
    listen(forceSlider.onValueChanged, &ShotController::StretchCue);
    listen(physicsManager->OnStartShot, &ShotController::OnStartShot);
    listen(aiManager->OnStartCalculateAI, &ShotController::OnStartCalculateAI);
    listen(aiManager->OnEndCalculateAI, &ShotController::OnShotChosen);
    listen(BallPoolGameManager::instance->OnShotEnded, &ShotController::OnShotEnded);
    if (Turn::modeIs(PlayMode::OnLine))
        listen(physicsManager->OnSaveEndStartReplay, &ShotController::PhysicsManager_OnSaveEndStartReplay);
}

void ShotController::onEnable() {
    // Whatever the pointer did while the cue was not listening is over, or is not for the cue.
    canMoveCue = stretchCue = false;
    pointedAt.reset();
    // Read from the input, since a press may already be held when the cue is enabled.
    mouseState = input().pointerHeld() ? MouseState::Down : MouseState::Up;
    listen(InputOutput::OnMouseState, &ShotController::InputOutput_OnMouseState);
}

void ShotController::onStart() { restart(controlRoutine, SetControl()); }

void ShotController::onUpdate() {
    if (InputOutput::isMobilePlatform) CheckActivateHand();
}

} // namespace korvi
