#pragma once

#include "engine/ui/Widgets.h"
#include "hub/PurchasingEngine.h"
#include "products/ProductProfileUI.h"

namespace korvi {

class UpgradeMenuManager;

/// The buy window. It offers the product that the player wants or, when the coins do not reach, a way to get more.
class BuyUI : public Component {
public:
    Handle<UpgradeMenuManager> upgradeMenuManager;

    void OpenWindow(const ProductProfileUI& wanted);
    /// Offers enough of the pack to afford `wantedCount` of the wanted product, which is then bought too.
    void OpenCoinsWindow(const ProductProfile& coinsProfile, const ProductProfileUI& wanted, int wantedCount);
    void OpenAdWindow(const ProductProfile& adProfile);
    void CloseWindow();
    void ChangeProductCount(int value);
    void Buy();
    /// Makes the purchase that the first-purchase notice held back.
    void PurchaseCoins();

private:
    void onCreate() override;
    void onEnable() override;

    /// Tells the player, and closes, when it is not.
    bool checkOnline();
    void present(const ProductProfile& offer, bool canCount);
    void SetProductCount(int newCount, const ProductProfile& profile);
    void SetCoinsCount(int newCount, const ProductProfile& profile);
    const ProductProfile& productBeingBought() const;
    int countOf(const ProductProfile& profile) const { return profile.data.isRealMoney ? coinsCount : productCount; }
    void onPurchased(const ProductProfile& profile, PurchasedState state);
    void offerMoreCoins();

    ui::Overlay window{"buy"};
    ui::Label productCountText{"buy.count"};
    ui::Label priceText{"buy.price"};
    ui::Picture priceImage{"buy.priceImage"};
    ui::View countPanel{"buy.countPanel"};
    ui::Button buyOrAddText{"buy.confirm"};
    ui::Button plusButton{"buy.plus"};
    ui::Button minusButton{"buy.minus"};
    ui::Button closeButton{"buy.close"};
    /// What the window shows.
    Handle<ProductProfileUI> productProfileUI;

    /// The product the player wants: a copy of its row's panel, since the list may be refilled meanwhile.
    Handle<ProductProfileUI> currentProductProfileUI;
    /// The coin pack offered for it.
    std::optional<ProductProfile> currentProductProfile;
    int productCount = 1;
    int coinsCount = 1; // of what is paid with money
    bool windowIsOpened = false;
    ProductProfile pp;
    int count = 0;
};

} // namespace korvi
