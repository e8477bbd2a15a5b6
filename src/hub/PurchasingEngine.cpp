/*
 * Sells products for coins, real money or a watched advertisement, and reports the outcome through
 * OnPurchased. Purchase() chooses the way from the product's data and handles coins itself; the
 * other two ways are overrides in the classes further down. Coins change hands in settle(), which
 * works on the shared main player and runs before success is reported, so listeners find the new
 * balance. One-time products are remembered as flags in DataManager.
 */
#include "hub/PurchasingEngine.h"

#include "backend/Extensions.h"
#include "backend/InternetReachability.h"
#include "engine/core/Log.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "hub/PlayerProfile.h"
#include "products/ProductType.h"
#include "screens/InfoManager.h"

namespace korvi {
namespace {

// Id 7, type "Cue" and name "Oak" give "Purchased: 7_Cue_Oak". Flags already stored are found only
// by this exact text, so a new format would lose them.
QString flagKey(int id, const QString& type, const QString& name) {
    return "Purchased: " + QString::number(id) + "_" + type + "_" + name;
}

// Widened before multiplying, so 3 at 1,000,000,000 gives 3,000,000,000 instead of overflowing 32
// bits. A negative price gives a negative total.
std::int64_t totalPrice(int count, const ProductData& data) { return std::int64_t{count} * data.price; }

/// Fills in a line's %1 count, %2 name, %3 id and %4 amount.
void logPurchase(const QString& line, int count, const ProductData& data, std::int64_t amount) {
    // All four values go into one arg() call, which fills them in a single pass, so a product name
    // that contains "%4" is not itself filled in.
    Log::info(line.arg(QString::number(count), data.name, QString::number(data.id), QString::number(amount)));
}

} // namespace

void PurchasingEngine::Purchase(int productCount, const ProductProfile& productProfile) {
    const ProductData& data = productProfile.data;
    // A count of -1 at a price of 100 would cost -100 and so pay coins out; this check keeps that
    // from settle(). The main player is used unchecked from here on.
    if (productCount < 1 || !NetworkManager::mainPlayer)
        return CallPurchasedEvend(productProfile, PurchasedState::Unsuccessful);
    if (data.isRealMoney) return PurchaseWithRealMoney(productCount, productProfile);
    // A negative price marks a product paid for by an advertisement, and its size is the reward. A
    // price of 0 goes on to the coin path and costs nothing.
    if (data.price < 0) return PurchaseFromAds(productCount, productProfile);

    const std::int64_t cost = totalPrice(productCount, data);
    if (NetworkManager::mainPlayer->coins < cost) {
        CallPurchasedEvend(productProfile, PurchasedState::Unsuccessful);
        return Log::warning("You have a little money to buy this product");
    }
    settle(productProfile, -cost);
    logPurchase("Purchased: %1 count, name %2, id %3, with coins, price: %4", productCount, data, cost);
    // Only a notice: the purchase is settled by now and still counts as successful.
    if (!data.defaultProductProfile && data.oneTimeBought && !InternetReachability::IsConnected())
        InfoManager::Open("NoInternetForDownload");
    CallPurchasedEvend(productProfile, PurchasedState::Successful);
}

bool PurchasingEngine::Purchased(int productId, const QString& productType, const QString& productName) const {
    return DataManager::GetInt(flagKey(productId, productType, productName)) == 1;
}

void PurchasingEngine::SetPurchased(const ProductProfile& productProfile) {
    ForceSetPurchased(productProfile.data.id, productProfile.data.type, productProfile.data.name);
}

void PurchasingEngine::ForceSetPurchased(int productId, const QString& productType, const QString& productName) {
    DataManager::SetInt(flagKey(productId, productType, productName), 1);
}

void PurchasingEngine::CallPurchasedEvend(const ProductProfile& productProfile, PurchasedState state) {
    Log::info("CallPurchasedEvend");
    OnPurchased.raise(productProfile, state);
}

// Takes a signed amount, so spending passes a negative one, and needs a main player. It does not
// raise OnPurchased; callers do that afterwards.
void PurchasingEngine::settle(const ProductProfile& productProfile, std::int64_t coinsGained) {
    if (productProfile.data.oneTimeBought) SetPurchased(productProfile);
    NetworkManager::mainPlayer->UpdateCoins(
        KorviPool::Extensions::SaturateToInt(NetworkManager::mainPlayer->coins + coinsGained));
    NetworkManager::CallUpdatedCoins();
}

void PurchasingEngine::showAdvertisement(const ViewAdsHandler& handler) const {
    // Without an ad provider the handler is told of a failure at once, so callers need no separate
    // path for it.
    if (!ads) return handler(AdsShowResult::Failed);
    ads->ShowAds(handler);
}

void PurchasingExample::PurchaseWithRealMoney(int productCount, const ProductProfile& productProfile) {
    const ProductData& data = productProfile.data;
    // For coin packs the number of coins comes from PriceFromName(), while `price` is the money
    // paid. settle() also sets the one-time flag, so the branch below is only for other products.
    if (data.type == Category::coins)
        settle(productProfile, std::int64_t{productCount} * data.PriceFromName());
    else if (data.oneTimeBought)
        SetPurchased(productProfile);
    logPurchase("Purchased: %1 count, name: %2, id %3, with real money, price: $%4", productCount, data,
                totalPrice(productCount, data));
    CallPurchasedEvend(productProfile, PurchasedState::Successful);
}

void PurchasingExample::PurchaseFromAds(int productCount, const ProductProfile& productProfile) {
    // The count and the profile are captured by copy, because the result may arrive after the
    // caller's reference has gone.
    showAdvertisement(bind([this, productCount, productProfile](AdsShowResult result) {
        if (result == AdsShowResult::Failed) InfoManager::Open("NoAdvertisement");
        if (result != AdsShowResult::Finished) return CallPurchasedEvend(productProfile, PurchasedState::Unsuccessful);
        // The price is negative here, so the sign is turned: 2 at -50 total -100 and earn 100
        // coins.
        const std::int64_t reward = -totalPrice(productCount, productProfile.data);
        settle(productProfile, reward);
        logPurchase("Purchased: %1 count, name: %2, id %3, with ads, prize: %4", productCount, productProfile.data,
                    reward);
        CallPurchasedEvend(productProfile, PurchasedState::Successful);
    }));
}

void AdsPurchasingEngine::PurchaseFromAds(int productCount, const ProductProfile& productProfile) {
    showAdvertisement(bind([this, productCount, productProfile](AdsShowResult result) {
        // The flag is up only while a result is being handled, listeners included. A further
        // result that arrives in that time is dropped, so it cannot pay twice.
        if (std::exchange(adsIsOpened, true)) return;
        const bool watched = result == AdsShowResult::Finished;
        if (watched) {
            const std::int64_t reward = -totalPrice(productCount, productProfile.data);
            settle(productProfile, reward);
            logPurchase("Added: %4 coins with ad: %2, id %3 count: %1", productCount, productProfile.data, reward);
        }
        CallPurchasedEvend(productProfile, watched ? PurchasedState::Successful : PurchasedState::Unsuccessful);
        adsIsOpened = false;
    }));
}

} // namespace korvi
