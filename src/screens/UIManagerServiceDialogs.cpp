/*
 * Answers events from the remote values, the connection, the back button and the advertisements
 * with dialogs, and pays out rewarded ads. A finished ad is counted in unpaidAdRewards; if the
 * rules with its price are there it is paid at once, otherwise they are fetched and payAdRewards
 * runs when they arrive. The connection dialog comes back for as long as a retry finds the device
 * offline.
 */
#include "screens/UIManager.h"

#include "backend/CoinBook.h"
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/InternetReachability.h"
#include "backend/Player.h"
#include "backend/RemoteValuesManager.h"
#include "backend/SignInManager.h"
#include "engine/ui/Navigator.h"
#include "platform/Browser.h"
#include "social/AdMobController.h"

namespace korvi {
namespace {

using namespace Constants;

void quit() { engine().requestQuit(); }

/// Every rule is off until the remote ones have arrived.
AdsConditions adRules() {
    const auto ads = AdMobController::Instance();
    return ads ? ads->AdsConditionsData.value_or(AdsConditions()) : AdsConditions();
}

void quitAfterAdvertisement() {
    // A set rule can only have come from an existing controller, so the instance may be used here
    // without another check.
    if (adRules().GameQuit)
        AdMobController::Instance()->ShowInterstitialAds(unowned(quit));
    else
        quit();
}

} // namespace

void UIManager::listenToServices() {
    RemoteValuesManager& remoteValues = *KorviPool::Pool::GameManager::Instance()->remoteValuesManager;
    listen(remoteValues.onGameUpdateAvailable, &UIManager::OnGameUpdateAvailable);
    listen(remoteValues.onUnderMaintenanceChecked, &UIManager::OnUnderMaintainenceChecked);
    listen(ui::Navigator::Instance()->onBackAtRoot, &UIManager::askToExit);
    listen(InternetReachability::Instance()->OnConnectionStatusUpdate, &UIManager::OnInternetStateChanged);
    listen(AdMobController::onRwardAdRewarded, &UIManager::RewardAdFinish);
    listen(RemoteValuesManager::onAdsConditionsCheck, &UIManager::payAdRewards);
    // adRulesAsked limits this to a fetch that awaitAdRules asked for. If the rules arrived and
    // the rewards were paid in the meantime, the count is zero and no message appears.
    listen(FirebaseHandler::onRemoteValuesFetched, [this] {
        // A frame later, once every listener has seen what the fetch brought.
        if (std::exchange(adRulesAsked, false)) after(0, &UIManager::tellOfUnpaidAdRewards);
    });
    if (const auto ads = AdMobController::Instance()) listen(ads->onBannerLoaded, &UIManager::HideBanner);
}

// Asks on the main and login screens alone; elsewhere the event is ignored.
void UIManager::askToExit() {
    if (!mainScreenUI.mainScreenView.visible() && !loginScreenView.visible()) return;
    popup.Show(POPUP_EXIT_GAME_TITLE, POPUP_EXIT_GAME_MESSAGE, PopUpType::OkCancel, unowned(quitAfterAdvertisement));
}

// OK runs the given retry. The other button closes the loaders and goes to the home screen, with
// the free coins button hidden.
void UIManager::showOfflineDialog(Callback<> retry) {
    const auto goHome = bind([this] {
        mainScreenUI.freeCoinsButton.hide();
        UpdateSettingsScreenUI();
        ShowHomeScreen();
        loaderScreenTransparent.hide();
        ToggleLoading(false);
    });
    popup.Show(POPUP_BUY_ITEM_FAILED_TITLE, POPUP_INTERNET_NOT_CONNECTED_INFO, PopUpType::OkCancel, std::move(retry),
               goHome, LOCAL_RETRY_STRING, "Go Home");
}

void UIManager::OnInternetStateChanged(const QString& status) {
    // Any status other than the connected one counts as offline. The mode is read when Retry is
    // pressed, not when the dialog opens.
    if (status != LOCAL_INTERNET_CONNECTED_STRING)
        showOfflineDialog(bind([this] { OnInternetRetry(!isOfflineMode()); }));
}

// Still offline, it reports the disconnected status again, which brings the same dialog back.
void UIManager::OnInternetRetry(bool connected) {
    if (connected)
        signInManager().GoOnline();
    else
        OnInternetStateChanged(LOCAL_INTERNET_DISCONNECTED_STRING);
}

void UIManager::OnGameUpdateAvailable(bool updateAvailable, bool isMajor) {
    if (Player::PlayerData().port != 0) return;
    if (updateAvailable) {
        ToggleLoading(false);
        // A major update offers one button, so the player cannot decline it; a minor one can be
        // cancelled.
        popup.Show(
            POPUP_GAME_UPDATE_TITLE, isMajor ? POPUP_GAME_MANDATORY_UPDATE_MESSAGE : POPUP_GAME_TEMP_UPDATE_MESSAGE,
            isMajor ? PopUpType::Ok : PopUpType::OkCancel, bind(&UIManager::UpdateGame), {}, LOCAL_UPDATE_STRING);
    } else if (isSigningIn && isAppOpenedThroughNotification) {
        // No update stands in the way, so the push message that opened the game during sign-in is
        // acted on now.
        OnNotificationClicked();
    } else {
        isSigningIn = false;
    }
}

void UIManager::UpdateGame() {
    ToggleLoading(true);
    platform::browser().open(POOL_STORE_LINK_ANDROID());
}

void UIManager::OnUnderMaintainenceChecked(bool underMaintenance) {
    if (!underMaintenance) return;
    popup.Show(POPUP_GAME_UNDER_MAINTENANCE_TITLE, POPUP_GAME_UNDER_MAINTENANCE_MESSAGE, PopUpType::Ok, unowned(quit),
               {}, LOCAL_EXIT_STRING);
    // The dialog's one button quits the game, so further values would serve no purpose.
    FirebaseHandler::Instance()->StopFetchingRemoteValues();
}

void UIManager::HideBanner() { AdMobController::Instance()->ToggleBannerVisibility(false); }

void UIManager::ShowRewardedAd() {
    if (const auto ads = AdMobController::Instance()) ads->ShowRewardAd();
}

void UIManager::RewardAdFinish(bool rewarded, bool notAvailable) {
    const auto ads = AdMobController::Instance();
    if (!rewarded)
        return popup.Show(POPUP_REWARD_NOT_REWARDED_TITLE,
                          notAvailable ? POPUP_REWARD_NO_ADS_AVAILABLE : POPUP_SOMETHING_WENT_WRONG_MESSAGE,
                          PopUpType::Ok);
    if (!ads) return awaitAdRules();
    const auto& rules = ads->AdsConditionsData;
    if (!rules) return awaitAdRules();
    // Counted after the early returns, because awaitAdRules counts the reward itself and it would
    // otherwise be paid twice.
    ++unpaidAdRewards;
    payAdRewards(*rules);
}

void UIManager::awaitAdRules() {
    // Counted before the fetch, so that payAdRewards finds it when the rules arrive.
    ++unpaidAdRewards;
    const auto remote = FirebaseHandler::Instance();
    if (!remote || !remote->isFirebaseInitialised) return tellOfUnpaidAdRewards();
    // Set before the fetch is started, in case its result is reported at once.
    adRulesAsked = true;
    remote->FetchRemoteConfigValuesAsync();
}

// Only tells the player; the count stays, so rules that arrive later can still pay.
void UIManager::tellOfUnpaidAdRewards() {
    if (unpaidAdRewards > 0)
        popup.Show(POPUP_REWARD_NOT_REWARDED_TITLE, POPUP_SOMETHING_WENT_WRONG_MESSAGE, PopUpType::Ok);
}

/// The rewards are kept until the rules name a price, and then paid together.
void UIManager::payAdRewards(const AdsConditions& rules) {
    if (unpaidAdRewards == 0) return;
    // The count is emptied as it is read, so a second report of the rules cannot pay again. Three
    // waiting rewards at 50 coins give 150, and the 64-bit product does not overflow for large
    // values.
    const std::int64_t amount = std::int64_t{std::exchange(unpaidAdRewards, 0)} * rules.WatchvideoAmount;
    if (amount <= 0)
        return popup.Show(POPUP_REWARD_NOT_REWARDED_TITLE, POPUP_SOMETHING_WENT_WRONG_MESSAGE, PopUpType::Ok);
    popup.Show(POPUP_REWARD_REWARDED_TITLE,
               QString(POPUP_REWARD_REWARDED_MESSAGE).replace("{0}", QString::number(amount)), PopUpType::Ok);
    // The coins are booked before the profile is sent and the screen refreshed, so that both steps
    // follow the change.
    CoinBook::add(amount);
    sendProfile();
    UpdatePlayerData(Player::PlayerData());
}

} // namespace korvi
