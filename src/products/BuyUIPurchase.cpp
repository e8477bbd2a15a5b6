#include "backend/InternetReachability.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "products/BuyUI.h"
#include "products/UpgradeMenuManager.h"
#include "screens/InfoManager.h"

namespace korvi {
namespace {

constexpr const char* noticeShownKey = "FirsTimePurchase";

} // namespace

void BuyUI::Buy() {
    if (NetworkManager::purchasing().PurchaseingInProcces() || !windowIsOpened) return;
    if (productProfileUI->product.data.purchased()) return;
    pp = productBeingBought();
    count = countOf(pp);
    if (DataManager::GetIntData(noticeShownKey) == 0) {
        DataManager::SetIntData(noticeShownKey, 1);
        InfoManager::Open("FirstTimeBuy", this, "PurchaseCoins",
                          "Recommended\n to enable Google Sync\n for saving purchasing info\n and coins.");
    } else if (pp.data.isRealMoney && !InternetReachability::IsConnected()) {
        InfoManager::Open("NoInternet");
    } else {
        PurchaseCoins();
    }
}

void BuyUI::PurchaseCoins() {
    if (!windowIsOpened) return;
    const ProductProfile product = pp; // a pack's result starts the next purchase, which replaces `pp`
    NetworkManager::Purchase(count, product);
}

void BuyUI::onPurchased(const ProductProfile& profile, PurchasedState state) {
    if (state == PurchasedState::Unsuccessful) {
        const bool lackedCoins = !profile.data.isRealMoney && profile.data.price >= 0;
        return lackedCoins ? offerMoreCoins() : CloseWindow();
    }
    if (profile != currentProductProfileUI->product) {
        OpenWindow(*currentProductProfileUI);
        return Buy();
    }
    upgradeMenuManager->OnSelecProduct(*currentProductProfileUI, countOf(profile));
    CloseWindow();
}

void BuyUI::offerMoreCoins() {
    const std::int64_t cost = std::int64_t{productCount} * currentProductProfileUI->product.data.price;
    if (const auto pack = upgradeMenuManager->GetCoinProfileByPrice(cost))
        OpenCoinsWindow(*pack, *currentProductProfileUI, productCount);
    else if (const auto advertisement = upgradeMenuManager->GetAdProfile())
        OpenAdWindow(*advertisement);
}

} // namespace korvi
