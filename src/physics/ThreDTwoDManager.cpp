/*
 * Chooses the 3D or 2D variant of the table, cue, ghost ball, hand and balls in onCreate(), then
 * disables itself. Each ball is dressed from shared templates, and its copies become children of
 * this object.
 */
#include "physics/ThreDTwoDManager.h"

#include "engine/render/Renderer.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "physics/Ball.h"
#include "physics/ShotController.h"

namespace korvi {

void ThreDTwoDManager::onCreate() {
    // Without a network manager nothing is dressed, and the templates are kept.
    if (!NetworkManager::initialized) return;
    const bool is3D = OctaroPoolNetworkGameAdapter::is3DGraphics;
    threDTable->setActive(is3D);
    twoDTable->setActive(!is3D);
    cue3D->setActive(is3D);
    cue2D->setActive(!is3D);
    const Color ghostColor = ballChecker->material().color; // the shot controller may have set it already
    ballChecker->setMaterial(is3D ? ballChecker3DMaterial : ballChecker2DMaterial);
    ballChecker->material().color = ghostColor;
    hand->materials = is3D ? hand3DMaterial : hand2DMaterial;
    for (GameObject* ballObject : ballsConteyner->children()) dressBall(*ballObject, is3D);
    if (shotController->cueControlType == ShotController::CueControlType::ThirdPerson) cueBallTargetngImage.show();
    // The balls have their copies by now, so the templates and whatever they captured can go.
    ballShadow = ballBlick = nullptr;
    setEnabled(false);
}

void ThreDTwoDManager::dressBall(GameObject& ballObject, bool is3D) {
    balls.emplace_back(ballObject);
    ballObject.get<Renderer>()->setMaterial(is3D ? balls3DMaterial : balls2DMaterial);
    Ball& ball = *ballObject.get<Ball>();
    ball.lightCentre = object();
    ball.ballShadow = ballsShadow.emplace_back(copyAt(ballShadow, ballObject));
    // In 3D a null is added, so that one index means the same ball in balls, ballsShadow and
    // ballsBlick.
    ball.ballBlick = ballsBlick.emplace_back(is3D ? nullptr : &copyAt(ballBlick, ballObject));
}

GameObject& ThreDTwoDManager::copyAt(const Template& pattern, const GameObject& ballObject) {
    GameObject& copy = object().createChild({});
    // Placed before the pattern runs, so that it fills an object already standing at the ball.
    copy.setPosition(ballObject.position());
    pattern(copy);
    return copy;
}

} // namespace korvi
