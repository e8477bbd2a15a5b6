#pragma once

#include "engine/core/Owner.h"
#include "products/ProductProfile.h"

namespace korvi {

enum class PurchasedState { Successful, Unsuccessful };
enum class AdsShowResult { Finished, Skipped, Failed };
using ViewAdsHandler = Callback<AdsShowResult>;

/// Shows the advertisement that pays for a product.
class Ads {
public:
    virtual ~Ads() = default;
    virtual void ShowAds(ViewAdsHandler handler) = 0;
};

/// Takes the payment for a product and remembers which one-time products are owned. Coins change in the main
/// profile only; the server is not told.
class PurchasingEngine : public Owner {
public:
    static inline QString StoreIndependentId;
    Event<ProductProfile, PurchasedState> OnPurchased;
    /// Without one, a product paid by an advertisement cannot be bought.
    std::shared_ptr<Ads> ads;

    /// Pays with money, an advertisement or coins, as the product asks, and raises `OnPurchased`.
    void Purchase(int productCount, const ProductProfile& productProfile);

    virtual bool PurchaseingInProcces() const = 0;
    virtual void PurchaseWithRealMoney(int productCount, const ProductProfile& productProfile) = 0;
    virtual void PurchaseFromAds(int productCount, const ProductProfile& productProfile) = 0;
    virtual bool Purchased(int productId, const QString& productType, const QString& productName) const;
    virtual void SetPurchased(const ProductProfile& productProfile);
    virtual void ForceSetPurchased(int productId, const QString& productType, const QString& productName);

protected:
    void CallPurchasedEvend(const ProductProfile& productProfile, PurchasedState state);
    /// Marks a one-time product as owned and changes the player's coins by that much.
    void settle(const ProductProfile& productProfile, std::int64_t coinsGained);
    /// Reports `Failed` at once when there is no provider.
    void showAdvertisement(const ViewAdsHandler& handler) const;

    bool adsIsOpened = false;
};

/// The live engine. No real payment is taken: what costs money is granted at once.
class PurchasingExample : public PurchasingEngine {
public:
    bool PurchaseingInProcces() const override { return false; }
    void PurchaseWithRealMoney(int productCount, const ProductProfile& productProfile) override;
    void PurchaseFromAds(int productCount, const ProductProfile& productProfile) override;
};

/// For a game that sells nothing for money.
class AdsPurchasingEngine : public PurchasingEngine {
public:
    bool PurchaseingInProcces() const override { return false; }
    void PurchaseWithRealMoney(int, const ProductProfile&) override {}
    void PurchaseFromAds(int productCount, const ProductProfile& productProfile) override;
};

/// Counts every advertisement as watched, without showing one.
class AdsExample : public Ads {
public:
    void ShowAds(ViewAdsHandler handler) override { handler(AdsShowResult::Finished); }
};

} // namespace korvi
