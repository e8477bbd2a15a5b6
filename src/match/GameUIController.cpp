/*
 * Sets up the match HUD and keeps the view and shot controls in step with the saved settings.
 * onCreate reads the two settings, applies them to the widgets and cameras, and only then connects
 * the handlers; onStart repeats the parts that depend on the cue and prepares the replay picker.
 * After that a tap reaches a handler, which changes is3D or shotOnUp, saves it through DataManager
 * and updates the widgets, while strikes go out through the OnShot event and chat through
 * gameManager.
 */
#include "match/GameUIController.h"

#include "backend/Constants.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "match/BallPoolGameLogic.h"
#include "match/BallsUIManager.h"
#include "match/GameManager.h"
#include "match/HudWidgets.h"
#include "physics/InputOutput.h"
#include "physics/ShotController.h"
#include "products/ProductCue2D.h"
#include "screens/UIManager.h"
#include "social/FriendSystem.h"
#include "social/FriendsRoomManager.h"

namespace korvi {
namespace {

constexpr const char* viewKey = "Is3D";
/// 1 when the automatic shot is off, so that a fresh install has it on.
constexpr const char* manualShotKey = "ShotOnUp";
constexpr float wideScreenAspect = 1.5f;

bool isReplay() { return BallPoolGameLogic::playMode == PlayMode::Replay; }

} // namespace

GameUIController::GameUIController()
    : widgets(std::make_unique<HudWidgets>()),
      UPDATE_USER_URL(Constants::POOL_API_BASE_URL() + Constants::POOL_API_UPDATE_USER_URL) {
    for (const auto& [theme, stake] : UIManager::themeDetail) {
        const auto [win, fee] = stake;
        themeDetail[theme] = {win, fee};
    }
}

// Defaulted here, where HudWidgets is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GameUIController::~GameUIController() = default;

void GameUIController::onCreate() {
    productCue2D = scenes().find<ProductCue2D>();
    if (!NetworkManager::initialized) return setEnabled(false);

    // A 16:9 screen has an aspect of about 1.78 and gets 1.155; a 4:3 one, about 1.33, gets 1.18,
    // as does exactly 1.5.
    camera2D->orthographicSize =
        display().aspect() > wideScreenAspect ? iphonexScreenMultiplyer : otherScreenMultiplyer;
    // 3D needs both the mode and the saved view: mode 0 with a saved 1 starts in 3D, while in any
    // other mode the saved 1 has no effect here.
    is3D = OctaroPoolNetworkGameAdapter::is3DGraphics && DataManager::GetIntData(viewKey) == 1;
    // Set before connectControls listens to the toggle, so OnTriggerAutoShot is called below to
    // apply it.
    widgets->shotOnUpToggle.setOn(DataManager::GetIntData(manualShotKey) == 0);
    offerControls();
    showCameraPad();
    CameraToggle();
    OnTriggerAutoShot();
    connectControls();
    connectExits();
    connectQuickChat();
}

void GameUIController::onEnable() {
    listenToMessages();
    if (const auto friends = FriendSystem::Instance()) {
        listen(friends->onAddFriend, &GameUIController::OnAddFriend);
        listen(friends->onRemoveFriend, &GameUIController::OnRemoveFriend);
    }
}

void GameUIController::onStart() {
    showCameraPad(); // the cue's own set-up has run by now
    OnTriggerAutoShot();
    if (isReplay()) {
        widgets->spinPad.hide();
        fillReplayPicker();
    }
    connectOpponentCard();
    ResetFriendsRoomManager();
    // The reset above leaves the notification data alone, so it is cleared separately.
    FriendsRoomManager::notificationData.reset();
}

void GameUIController::offerControls() {
    widgets->players.setVisible(!isReplay());
    widgets->chatButton.setVisible(!isReplay());
    widgets->shotControls.setVisible(!isReplay());
    widgets->replayNumber.bar.setVisible(isReplay());
}

void GameUIController::connectControls() {
    listen(widgets->viewButton.onClick, &GameUIController::OnCameraToggle);
    listen(widgets->shotOnUpToggle.onToggled, &GameUIController::OnTriggerAutoShot);
    listen(widgets->jumpToggle.onToggled, [this](bool isOn) { gameManager->shotController->OnJumpToggle(isOn); });
    listen(widgets->shotButton.onClick, [this] {
        if (gameManager->shotController->canShoot()) Shot(false);
    });
    listen(widgets->shareButton.onClick, &GameUIController::ShareScreen);
    listen(widgets->shareResultButton.onClick, &GameUIController::ShareScreen);
}

void GameUIController::connectQuickChat() {
    for (const char* text : Constants::CHAT_TEXT_MESSAGES) widgets->chatTexts.append({{"text", text}});
    for (const Texture& emoji : gameManager->ballsUIManager->chatEmojiImages)
        widgets->chatEmoji.append({{"picture", QVariant::fromValue(emoji)}});
    // The row number is what gets sent, so the rows must keep the order of CHAT_TEXT_MESSAGES.
    listen(widgets->chatTexts.onAction,
           [this](int row, const QString&) { gameManager->SendTextMessageToOpponent(row); });
    listen(widgets->chatEmoji.onAction,
           [this](int row, const QString&) { gameManager->SendEmojiMessageToOpponent(row); });
}

void GameUIController::CameraToggle() {
    camera2D->setEnabled(!is3D);
    tableCamera->setEnabled(is3D);
    // In 3D the pointer goes through cueCamera, not through the tableCamera that is switched on
    // above.
    InputOutput::usedCamera = is3D ? cueCamera : camera2D;
}

void GameUIController::OnCameraToggle() {
    is3D = !is3D;
    showCameraPad();
    DataManager::SetIntData(viewKey, is3D ? 1 : 0);
    CameraToggle();
}

void GameUIController::showCameraPad() {
    const bool thirdPerson = gameManager->shotController->cueControlType == ShotController::CueControlType::ThirdPerson;
    widgets->camera3DTargetngImage.setVisible(is3D && thirdPerson);
}

void GameUIController::OnTriggerAutoShot() {
    shotOnUp = widgets->shotOnUpToggle.isOn();
    widgets->shotButton.setEnabled(!shotOnUp);
    widgets->shotButton.setText(shotOnUp ? "Auto shot" : "");
    DataManager::SetIntData(manualShotKey, shotOnUp ? 0 : 1);
    // With the automatic shot on, the slider goes on desktop but stays on mobile; in a replay it
    // is hidden whatever the toggle says.
    widgets->forceSlider.setVisible(!isReplay() && (!shotOnUp || InputOutput::isMobilePlatform));
}

void GameUIController::ToggleLoding(bool state) { widgets->lodingScreen.setVisible(state); }

void GameUIController::closeOverlays() {
    popup.Hide();
    widgets->playerViewInfoUI.playerViewInfo.hide();
    widgets->opponentViewInfo.playerViewInfo.hide();
}

} // namespace korvi
