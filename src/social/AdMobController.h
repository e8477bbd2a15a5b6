#pragma once

#include "engine/scene/Component.h"
#include "social/AdsConditions.h"

namespace korvi {

namespace platform {
class BannerView;
class FullScreenAd;
} // namespace platform
enum class AdsShowResult;

/// Keeps one interstitial and one rewarded advertisement loaded, and holds the remote rules. Lasts the whole run.
class AdMobController : public SingleComponent<AdMobController> {
public:
    AdMobController();
    ~AdMobController() override;

    // Set by the scene.
    QString admobBannerIdAndroid;
    QString admobBannerIdIos;
    QString admobInterstitialIdAndroid;
    QString admobInterstitialIdIos;
    QString admobRewardIdAndroid;
    QString admobRewardIdIos;
    /// Start with `adsConditionJson` as the rules.
    bool useTestData = false;
    QString adsConditionJson;

    Event<> onBannerLoaded;
    /// Whether the reward was earned, and whether there was no advertisement to show.
    static inline Event<bool, bool> onRwardAdRewarded;
    /// Absent until the first rules arrive; every rule then counts as off.
    std::optional<AdsConditions> AdsConditionsData;

    /// The completion gets true when the advertisement closes, or false at once when none is loaded.
    void ShowInterstitialAds(Callback<bool> completion = {});
    /// False when none is loaded. Closing it early reports nothing.
    bool ShowRewardAd();
    /// As `ShowRewardAd`, for one who must hear of every outcome. The menu's reward is not paid.
    void ShowRewardAdFor(Callback<AdsShowResult> handler);
    void RequestBannerAd();
    void ToggleBannerVisibility(bool show);
    void DestroyBannerAd();
    void DestroyInterstitialAd();
    static void ShowAdmobTestSuit();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void onRewardEarned();
    void reloadRewardedAdSoon();
    Routine reportReward();

    bool giveReward = false;
    std::unique_ptr<platform::BannerView> bannerView;
    std::unique_ptr<platform::FullScreenAd> interstitialAd;
    std::unique_ptr<platform::FullScreenAd> rewardedAd;
    QString bannerId;
    QString interstitialId;
    QString rewardId;
    Callback<bool> onInterstitialCompletion;
    std::optional<Callback<AdsShowResult>> rewardHandler;
};

} // namespace korvi
