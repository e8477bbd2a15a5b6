#include "products/BuyUI.h"

#include "backend/Extensions.h"
#include "backend/InternetReachability.h"
#include "hub/NetworkManager.h"
#include "screens/InfoManager.h"

namespace korvi {
namespace {

constexpr int mostCoinsInOnePurchase = 10000; // unless a single unit costs more

bool hasCount(const ProductData& data) { return !data.oneTimeBought && data.maxCount != 1; }

int mostUnits(const ProductData& data) {
    const int allowed = data.maxCount == 0 ? std::numeric_limits<int>::max() : data.maxCount;
    if (data.isRealMoney || data.price == 0) return std::max(allowed, 1);
    return std::max(std::min(allowed, mostCoinsInOnePurchase / data.price), 1);
}

int packsFor(std::int64_t missingCoins, const ProductData& pack) {
    const int coinsInPack = std::max(pack.PriceFromName(), 1);
    return std::max(KorviPool::Extensions::SaturateToInt((missingCoins + coinsInPack - 1) / coinsInPack), 1);
}

} // namespace

void BuyUI::onCreate() {
    productProfileUI = object().createChild("Offer").add<ProductProfileUI>(
        bind([this](const ui::Row& values) { window.setExtra("product", values); }));
    currentProductProfileUI = object().createChild("Wanted").add<ProductProfileUI>(nullptr);
    expose("PurchaseCoins", &BuyUI::PurchaseCoins);
    listen(buyOrAddText.onClick, &BuyUI::Buy);
    listen(plusButton.onClick, [this] { ChangeProductCount(1); });
    listen(minusButton.onClick, [this] { ChangeProductCount(-1); });
    listen(closeButton.onClick, &BuyUI::CloseWindow);
}

void BuyUI::onEnable() { listen(NetworkManager::purchasing().OnPurchased, &BuyUI::onPurchased); }

void BuyUI::OpenWindow(const ProductProfileUI& wanted) {
    const ProductProfile product = wanted.product;
    const bool affordable = !product.data.isRealMoney && NetworkManager::mainPlayer->coins >= product.data.price;
    if (!affordable && !checkOnline()) return;
    currentProductProfile.reset();
    currentProductProfileUI->SetProduct(product);
    present(product, hasCount(product.data));
    if (product.data.isRealMoney)
        SetCoinsCount(1, product);
    else
        SetProductCount(productCount, product);
}

void BuyUI::OpenCoinsWindow(const ProductProfile& coinsProfile, const ProductProfileUI& wanted, int wantedCount) {
    if (!checkOnline()) return;
    const std::int64_t cost = std::int64_t{wantedCount} * wanted.product.data.price;
    currentProductProfileUI->SetProduct(wanted.product);
    currentProductProfile = coinsProfile;
    present(coinsProfile, hasCount(coinsProfile.data));
    SetCoinsCount(packsFor(cost - NetworkManager::mainPlayer->coins, coinsProfile.data), coinsProfile);
}

void BuyUI::OpenAdWindow(const ProductProfile& adProfile) {
    if (!checkOnline()) return;
    currentProductProfile.reset();
    currentProductProfileUI->SetProduct(adProfile);
    present(adProfile, false);
    SetProductCount(1, adProfile);
}

void BuyUI::CloseWindow() {
    if (NetworkManager::purchasing().PurchaseingInProcces()) return;
    Log::info("CloseWindow ");
    window.hide();
    windowIsOpened = false;
    productCount = coinsCount = 1;
}

bool BuyUI::checkOnline() {
    if (InternetReachability::IsConnected()) return true;
    InfoManager::Open("NoInternet");
    CloseWindow();
    return false;
}

void BuyUI::present(const ProductProfile& offer, bool canCount) {
    windowIsOpened = true;
    buyOrAddText.setText(offer.data.price > 0 || currentProductProfile ? "Buy" : "Add");
    countPanel.setVisible(canCount);
    priceText.setText({});
    priceImage.setTexture(ProductProfileUI::PriceImage(offer.data));
    productProfileUI->SetProduct(offer);
    window.setExtra("wantedName", currentProductProfile ? currentProductProfileUI->product.data.name : QString());
    window.show();
}

void BuyUI::SetProductCount(int newCount, const ProductProfile& profile) {
    productCount = newCount;
    productCountText.setText(QString::number(newCount));
    if (profile.data.price != 0)
        priceText.setText(QString::number(std::abs(std::int64_t{newCount} * profile.data.price)));
}

void BuyUI::SetCoinsCount(int newCount, const ProductProfile& profile) {
    coinsCount = newCount;
    productCountText.setText(QString::number(newCount));
    if (profile.data.price > 0) priceText.setText("$" + QString::number(std::int64_t{newCount} * profile.data.price));
}

const ProductProfile& BuyUI::productBeingBought() const {
    return currentProductProfile ? *currentProductProfile : currentProductProfileUI->product;
}

void BuyUI::ChangeProductCount(int value) {
    const ProductProfile& product = productBeingBought();
    const ProductData& data = product.data;
    const int asked = KorviPool::Extensions::SaturateToInt(std::int64_t{countOf(product)} + value);
    const int cap = mostUnits(data);
    if (data.isRealMoney) return SetCoinsCount(std::clamp(asked, 1, cap), product);
    Log::info(QString("%1   maxCount %2  %3  ").arg(asked).arg(cap).arg(data.price) + data.name);
    SetProductCount(std::clamp(asked, 1, cap), product);
}

} // namespace korvi
