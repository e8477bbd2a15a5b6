#pragma once

#include "hub/PurchasingEngine.h"

namespace korvi {

/// Pays for the shop's advertisement products with the game's rewarded advertisement, and tells the player when
/// none is ready.
class ShopAds : public Ads {
public:
    void ShowAds(ViewAdsHandler handler) override;
};

} // namespace korvi
