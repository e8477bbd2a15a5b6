/*
 * Records a sign-up or login result in `LoginManager` before raising the matching event, so that
 * subscribers already find the new state when they run.
 */
#include "hub/SocialEngine.h"

#include "hub/LoginManager.h"

namespace korvi {

void SocialEngine::Disable() {
    for (auto* event : {&OnSignUp, &OnLogin, &OnLoginWithFacebok}) event->clear();
}

void SocialEngine::CallSignUpEvent(LoginedState state) {
    LoginManager::setLogined(state == LoginedState::Successful);
    OnSignUp.raise(state);
}

void SocialEngine::CallLoginEvent(LoginedState state) {
    LoginManager::setLogined(state == LoginedState::Successful);
    OnLogin.raise(state);
}

} // namespace korvi
