/*
 * Interstitial and rewarded advertisements are requested once the ad network is initialized, and
 * replaced after they fail, close or pay out. Full-screen ads are replaced by a fresh object
 * instead of being reused. A rewarded ad reports either to the one-time rewardHandler or, when
 * there is none, to onRwardAdRewarded. Handlers are moved out before being called, so each hears
 * one outcome.
 */
#include "social/AdMobController.h"

#include "backend/RemoteValuesManager.h"
#include "hub/NetworkManager.h"
#include "hub/PurchasingEngine.h"
#include "platform/AdNetwork.h"

namespace korvi {
namespace {

using platform::FullScreenAd;

constexpr double interstitialRetryDelay = 5; // seconds
constexpr double rewardedRetryDelay = 3;

/// Lets the shop's advertisement products be paid for with rewarded advertisements.
class RewardedAds : public Ads {
    void ShowAds(ViewAdsHandler handler) override { AdMobController::Instance()->ShowRewardAdFor(std::move(handler)); }
};

} // namespace

AdMobController::AdMobController() = default;
AdMobController::~AdMobController() = default;

void AdMobController::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

void AdMobController::onEnable() {
    listen(RemoteValuesManager::onAdsConditionsCheck,
           [this](const AdsConditions& rules) { AdsConditionsData = rules; });
}

void AdMobController::onStart() {
    // The ids are copied before initialize, because its callback starts requests that read them.
    bannerId = admobBannerIdAndroid;
    interstitialId = admobInterstitialIdAndroid;
    rewardId = admobRewardIdAndroid;
    platform::adNetwork().pauseApplicationOnAd = true;
    if (useTestData) AdsConditionsData = parseRecord<AdsConditions>(adsConditionJson);
    NetworkManager::purchasing().ads = std::make_shared<RewardedAds>();
    platform::adNetwork().initialize(bind([this] {
        RequestAndLoadInterstitialAd();
        RequestAndLoadRewardedAd();
    }));
}

void AdMobController::RequestAndLoadInterstitialAd() {
    interstitialAd = std::make_unique<FullScreenAd>(FullScreenAd::Kind::Interstitial, interstitialId);
    listen(interstitialAd->onFailedToLoad, [this] {
        // The wait belongs to the failed ad, so that asking for one meanwhile does not start a second chain.
        interstitialAd->stopAllRoutines();
        interstitialAd->after(interstitialRetryDelay, [this] {
            // ShowInterstitialAds may have asked this same ad to load during the wait, and a
            // loaded ad must not be thrown away.
            if (!interstitialAd->isLoaded()) RequestAndLoadInterstitialAd();
        });
    });
    listen(interstitialAd->onClosed, [this] {
        // The next ad is requested before the completion runs, and the completion is taken out of
        // its field first, so it can ask for another interstitial without its new callback being
        // erased.
        RequestAndLoadInterstitialAd();
        std::exchange(onInterstitialCompletion, {})(true);
    });
    interstitialAd->load();
}

void AdMobController::ShowInterstitialAds(Callback<bool> completion) {
    if (interstitialAd && interstitialAd->isLoaded()) {
        onInterstitialCompletion = std::move(completion);
        return interstitialAd->show();
    }
    if (interstitialAd) interstitialAd->load();
    completion(false);
}

void AdMobController::RequestAndLoadRewardedAd() {
    rewardedAd = std::make_unique<FullScreenAd>(FullScreenAd::Kind::Rewarded, rewardId);
    listen(rewardedAd->onRewardEarned, &AdMobController::onRewardEarned);
    listen(rewardedAd->onFailedToLoad, &AdMobController::reloadRewardedAdSoon);
    listen(rewardedAd->onClosed, [this] {
        // A handler still present at closing has not been told of a reward, so it hears Skipped.
        // After Finished the field is empty and this does nothing.
        if (const auto handler = std::exchange(rewardHandler, std::nullopt)) (*handler)(AdsShowResult::Skipped);
        reloadRewardedAdSoon();
    });
    rewardedAd->load();
}

void AdMobController::reloadRewardedAdSoon() {
    after(rewardedRetryDelay, [this] {
        // Both failing and closing start this timer, and several may overlap. The check lets a
        // late one pass without discarding an ad loaded in the meantime.
        if (!rewardedAd->isLoaded()) RequestAndLoadRewardedAd();
    });
}

bool AdMobController::ShowRewardAd() {
    if (!rewardedAd || !rewardedAd->isLoaded()) {
        onRwardAdRewarded.raise(false, true);
        return false;
    }
    giveReward = false;
    rewardedAd->show();
    return true;
}

// Availability is tested here as well as in ShowRewardAd, so that a missing ad is reported to the
// handler as Failed and does not raise the public event.
void AdMobController::ShowRewardAdFor(Callback<AdsShowResult> handler) {
    if (!rewardedAd || !rewardedAd->isLoaded()) return handler(AdsShowResult::Failed);
    rewardHandler = std::move(handler);
    ShowRewardAd();
}

void AdMobController::onRewardEarned() {
    RequestAndLoadRewardedAd();
    giveReward = true;
    start(reportReward());
}

// Waiting for the end of the frame lets the ad's own callback return first. A waiting handler
// takes the result in place of the event, which keeps one reward from being paid twice.
Routine AdMobController::reportReward() {
    co_await endOfFrame();
    if (const auto handler = std::exchange(rewardHandler, std::nullopt))
        (*handler)(AdsShowResult::Finished);
    else
        onRwardAdRewarded.raise(giveReward, false);
}

void AdMobController::RequestBannerAd() {
    // The old banner goes first, so at most one is held.
    DestroyBannerAd();
    bannerView = std::make_unique<platform::BannerView>(bannerId);
    listen(bannerView->onLoaded, [this] { onBannerLoaded.raise(); });
    bannerView->load();
}

void AdMobController::ToggleBannerVisibility(bool show) {
    if (bannerView) bannerView->setVisible(show);
}

void AdMobController::DestroyBannerAd() { bannerView.reset(); }
void AdMobController::DestroyInterstitialAd() { interstitialAd.reset(); }
void AdMobController::ShowAdmobTestSuit() { platform::adNetwork().showTestScreen(); }

} // namespace korvi
