/*
 * Creates the ad controller and the canvas's HomeAdsManager and fills in their values from the ads
 * settings.
 */
#include "app/menu/Menu.h"
#include "engine/core/Settings.h"
#include "social/AdMobController.h"
#include "social/HomeAdsManager.h"

namespace korvi {

void addAdvertisements(Menu& menu) {
    auto& ads = scenes().create("AdMobController").add<AdMobController>();
    // One setting serves both platforms, so the Android and iOS fields hold the same unit.
    ads.admobBannerIdAndroid = ads.admobBannerIdIos = setting<QString>("ads.bannerUnit");
    ads.admobInterstitialIdAndroid = ads.admobInterstitialIdIos = setting<QString>("ads.interstitialUnit");
    ads.admobRewardIdAndroid = ads.admobRewardIdIos = setting<QString>("ads.rewardedUnit");
    ads.useTestData = setting<bool>("ads.useTestRules");
    // The setting is structured JSON but the controller's field takes text, hence the conversion.
    ads.adsConditionJson = jsonText(setting<Json>("ads.testRules"));

    menu.canvas.add<HomeAdsManager>().animateTime = setting<float>("ads.pulseSeconds");
}

} // namespace korvi
