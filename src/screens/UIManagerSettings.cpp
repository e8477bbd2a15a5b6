/*
 * Settings handlers refresh the offline notice and audio sliders, open the legal pages and run the
 * logout. Logging out starts from a popup whose confirm action is LogoutGame. That method clears
 * local state before it tells the sign-in manager, friends, sockets and hub. The settings refresh
 * is shared with the sign-in path.
 */
#include "screens/UIManager.h"

#include "backend/Constants.h"
#include "backend/Player.h"
#include "backend/SignInManager.h"
#include "backend/SocketManager.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "platform/Browser.h"
#include "platform/Preferences.h"
#include "screens/AudioManager.h"
#include "social/FriendSystem.h"
#include "social/FriendUiManager.h"
#include "social/MessageUIHandler.h"

#include <QCoreApplication>

namespace korvi {

using namespace Constants;

void UIManager::UpdateSettingsScreenUI() {
    UpdateAudioUI(AudioManager::CurrentSFXVolume(), AudioManager::CurrentMusicVolume());
    mainScreenUI.playOffline.setVisible(isOfflineMode());
    settingsScreenUI.offlineNotice.setVisible(isOfflineMode());
}

// Both arguments are floats, so a swapped call would compile and move the wrong sliders: effects
// come first.
void UIManager::UpdateAudioUI(float sfx, float music) {
    settingsScreenUI.sfxSlider.setValue(sfx);
    settingsScreenUI.musicSlider.setValue(music);
}

void UIManager::SetBuildVersionText() {
    settingsScreenUI.versionText.setText("Version : " + QCoreApplication::applicationVersion());
}

void UIManager::OnPrivacyPolicyClick() { platform::browser().open(POOL_PRIVACY_POLICY_LINK()); }

void UIManager::OnTermsAndConditionsClick() { platform::browser().open(POOL_TERMSANDCONDITIONS_LINK()); }

void UIManager::ShowLogoutGamePopup() {
    popup.Show(POPUP_EXIT_GAME_TITLE, POPUP_LOGOUT_GAME_MESSAGE, PopUpType::OkCancel, bind(&UIManager::LogoutGame), {},
               POPUP_YES_TEXT, POPUP_NO_Text);
}

void UIManager::LogoutGame() {
    // These routines stop before the player record is reset, so that none of them resumes halfway
    // through the logout.
    for (const RoutineHandle& routine : {playerAvatarCoroutine, ownPictureRoutine, notificationClickCoroutine})
        routine.stop();
    platform::preferences().removeAll();
    platform::preferences().save();
    Player::ResetPlayer();
    // Player::ResetPlayer has to run first, because this call passes on whatever record is held at
    // that moment.
    UpdatePlayerData(Player::PlayerData());
    UpdateSettingsScreenUI();
    playerViewInfoUI.playerViewInfo.hide();
    signInManager().LogoutGame();
    forgetFriends();
    SocketManager::Instance()->LogoutPlayer();
    MessageUIHandler::Instance()->ClearChatsData();
    ui::navigate(RESET_GAME_UI_GE);
    NetworkManager::network().TryConnect(false);
    NetworkManager::network().Disconnect();
}

void UIManager::forgetFriends() {
    FriendSystem::Instance()->ForgetPlayer();
    friendUiManager->ForgetPlayer();
}

} // namespace korvi
