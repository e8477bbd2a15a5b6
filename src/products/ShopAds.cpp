/*
 * Asks the advertisement controller for a rewarded advertisement and hands its result to the
 * caller; a missing controller is reported as a failure, which also opens a notice.
 */
#include "products/ShopAds.h"

#include "screens/InfoManager.h"
#include "social/AdMobController.h"

namespace korvi {

void ShopAds::ShowAds(ViewAdsHandler handler) {
    const auto report = [handler = std::move(handler)](AdsShowResult result) {
        if (result == AdsShowResult::Failed) InfoManager::Open("NoAdvertisement");
        handler(result);
    };
    const auto controller = AdMobController::Instance();
    if (!controller) return report(AdsShowResult::Failed);
    controller->ShowRewardAdFor(unowned(report));
}

} // namespace korvi
