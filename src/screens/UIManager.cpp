/*
 * Runs the shell of the menu: loading overlays, dialogs, the player's figures and the server line.
 * onCreate prepares the widgets and the loading wait, onEnable subscribes to the events, and
 * onStart fills the views and starts the routine for a returning player. The visibility of the
 * overlays and dialogs drives loadingWait, through which the back key gives up pending requests.
 * Changes to the player's record reach the views through UpdatePlayerData.
 */
#include "screens/UIManager.h"

#include "backend/Constants.h"
#include "backend/Extensions.h"
#include "backend/FirebaseHandler.h"
#include "backend/InternetReachability.h"
#include "backend/Player.h"
#include "engine/ui/Navigator.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "platform/RoomClient.h"
#include "products/ProductCue2D.h"
#include "products/ProductTable2D.h"
#include "products/ProductsManagement.h"

namespace korvi {
namespace {

constexpr int framesPerSecond = 60;
/// Level n begins at this many times n (n - 1) experience.
constexpr std::int64_t levelStep = 25;

QString serverLine(const QString& region, const QString& ping) { return "Server: " + region + "  Ping: " + ping; }

} // namespace

void UIManager::onCreate() {
    DataManager::SaveGameData();
    display().neverSleep = true;
    NetworkManager::initialized = true;
    findProducts();
    createMatchmaking();
    // Must come before the first ToggleLoading, or the visibility change that opens the wait would
    // go unheard.
    followLoading();
    ToggleLoading(true); // until the first screen is known
    popup.Initialize();
    popupBig.Initialize();
}

void UIManager::findProducts() {
    const auto products = scenes().find<ProductsManagement>();
    // Without products in the scene productTable2D stays null, so users of ProductTable2D() have
    // to check it.
    if (!products) return;
    if (GameObject* group = products->object().findChild("Products2D"))
        group->setActive(!OctaroPoolNetworkGameAdapter::is3DGraphics);
    productTable2D = products->object().getInChildren<korvi::ProductTable2D>();
}

void UIManager::onEnable() {
    listen(ui::Navigator::Instance()->onBackOverOverlay, &UIManager::giveUpLoading);
    listenToSignIn();
    listenToServices();
    listenToMatchmaking();
    listenToTournaments();
}

void UIManager::onStart() {
    display().targetFrameRate = framesPerSecond;
    UpdateThemeUI();
    SetBuildVersionText();
    UpdateSettingsScreenUI();
    UpdatePlayerData(Player::PlayerData());
    if (isOfflineMode()) useShopAvatar(); // online, the sign-in does it
    mainScreenUI.player_IdText.setText(serverLine("--", "--"));
    returningPlayer_ = start(showReturningPlayer());
}

void UIManager::onPause(bool paused) {
    // Only the return to the foreground has work to do.
    if (paused) return;
    adsIsOpened = false;
    restartNotificationWait();
}

// Runs every frame from onUpdate, so the dashes set in onStart last just until the first update.
void UIManager::RefreshPing() {
    const platform::RoomClient& rooms = platform::roomService();
    mainScreenUI.player_IdText.setText(serverLine(platform::regionName(rooms.region()), QString::number(rooms.ping())));
}

void UIManager::ToggleLoading(bool show, bool isTransparent) {
    // Hiding ignores isTransparent. With both overlays up, the first call takes down the
    // transparent one and it needs a second call for the opaque one.
    const bool transparent = show ? isTransparent : loaderScreenTransparent.visible();
    (transparent ? loaderScreenTransparent : loaderScreen).setVisible(show);
    if (!show) Log::info("Loading overlay hidden");
}

/// A dialog over the overlay stands between two waits: what its buttons start, such as a Retry, is a wait of its own.
void UIManager::followLoading() {
    // The event's own value is ignored, because the result depends on all four widgets. A dialog
    // opening over the loader closes the wait; once it is hidden with the loader still up, a new
    // wait opens.
    const auto follow = [this](bool) {
        const bool loading = loaderScreen.visible() || loaderScreenTransparent.visible();
        if (loading && !popup.IsVisible() && !popupBig.IsVisible())
            loadingWait.open();
        else
            loadingWait.close();
    };
    listen(loaderScreen.onVisibleChanged, follow);
    listen(loaderScreenTransparent.onVisibleChanged, follow);
    listen(popup.onVisibleChanged(), follow);
    listen(popupBig.onVisibleChanged(), follow);
}

/// Each request given up fails as a lost connection, and its sender takes that road: its dialog, or the overlay down.
void UIManager::giveUpLoading(const QString& overlay) {
    // The back key over other overlays, such as a dialog or a profile card, is not a reason to
    // drop requests.
    if (overlay != loaderScreen.name() && overlay != loaderScreenTransparent.name()) return;
    if (loadingWait.giveUp()) Log::info("Loading given up by the player");
}

// Hides whichever overlay is up when the time has passed, which need not be the one that was up at
// the start.
Routine UIManager::LodingWaitTime(float duration) {
    co_await seconds(duration);
    ToggleLoading(false);
}

void UIManager::ShowHomeScreen() { ui::navigate(Constants::SHOW_HOME_SCREEN_GE); }

void UIManager::GetProfilePic(const QString& url, Callback<bool, Texture> callback,
                              Callback<bool, Texture, QString> callbackWithId, const QString& id) {
    // The callbacks and the id are captured by value, as the answer can come after the caller has
    // returned. The plain callback runs before the one with the id.
    playerAvatarCoroutine =
        start(fetchProfilePicture(url, bind([callback = std::move(callback), callbackWithId = std::move(callbackWithId),
                                             id](bool ok, const Texture& picture) {
                                      callback(ok, picture);
                                      callbackWithId(ok, picture, id);
                                  })));
}

// Call this after a change to the record: name, level, coins and link buttons are pushed from here
// and do not follow the record by themselves.
void UIManager::UpdatePlayerData(const PlayerData& player) {
    UpdatePlayerProfile(player);
    UpdatePlayerInfo(player);
    updateLinkButtons();
}

void UIManager::UpdatePlayerInfo(const PlayerData& player) {
    UpdateMainPlayerName(player.playerName);
    playerInfoBarUI.playerName.setText(player.playerName);
    playerInfoBarUI.levelText.setText(QString::number(player.xpLevel()));
    playerInfoBarUI.xpValueSlider.setValue(experienceBarValue(Player::PlayerData().experience));
    uIInfoBar.currentCoin.setText(KorviPool::Extensions::ToStringAbb(player.currentGold));
}

void UIManager::OnShopClicked() { FirebaseHandler::LogEvent(Constants::EVENT_SHOP_CLICKED); }

void UIManager::OnSettingsClicked() { FirebaseHandler::LogEvent(Constants::EVENT_SETTINGS_CLICKED); }

int UIManager::GetMaxExperienceFromLevel(int level) {
    // Level 1 begins at 0, level 2 at 25 * 2 * 1 = 50 and level 3 at 25 * 3 * 2 = 150. The 64-bit
    // levelStep comes first, so the whole product is computed in 64 bits before it is narrowed to
    // int.
    return KorviPool::Extensions::SaturateToInt(levelStep * level * (level - 1));
}

float UIManager::experienceBarValue(int exp) {
    // Negative experience shows an empty bar and is not looked up as a level.
    if (exp < 0) return 0;
    const int level = GetPlayerLevelFromExp(exp);
    return static_cast<float>(exp - GetMaxExperienceFromLevel(level)) /
           static_cast<float>(GetMaxExperienceFromLevel(level + 1));
}

bool UIManager::isOfflineMode() { return !InternetReachability::IsConnected(); }

Handle<ProductCue2D> UIManager::productCue2D() {
    // Looked up on first use and again whenever the handle is null, so a cue that enters the scene
    // late is still found. The result can be null.
    if (!_productCue2D) _productCue2D = scenes().find<ProductCue2D>();
    return _productCue2D;
}

} // namespace korvi
