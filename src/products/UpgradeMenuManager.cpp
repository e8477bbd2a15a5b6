/*
 * Runs the shop scene from the player's taps to their results. onCreate sets up the views and
 * products of the graphics mode in use, or goes home when networking is not initialized, and
 * onStart opens the list. A tapped category is made current and loaded; a tapped product leads to
 * a coin offer, to being applied, or to the purchase window. Two flags keep further taps from
 * starting a second load or application meanwhile.
 */
#include "products/UpgradeMenuManager.h"

#include "engine/ui/Navigator.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "products/BuyUI.h"
#include "products/Product.h"
#include "products/ProductListManager.h"
#include "products/ProductTypeListManager.h"
#include "products/ProductsManagement.h"

namespace korvi {

void UpgradeMenuManager::onCreate() {
    if (!NetworkManager::initialized) {
        setEnabled(false);
        return GoToHome();
    }
    DataManager::SaveGameData();
    if (!NetworkManager::mainPlayer) NetworkManager::SetMainPlayerImage(QString(), 0); // offline, before any sign-in
    const int group = ProductsManagement::GroupInUse();
    view3D.setVisible(group == ProductsManagement::group3D);
    view2D.setVisible(group == ProductsManagement::group2D);
    products = ProductsManagement::GetProductsById(group);
    // Dereferences mainPlayer, so the check for a missing player has to come before it.
    showCoins(NetworkManager::mainPlayer->coins);
    listen(backButton.onClick, &UpgradeMenuManager::GoToHome);
    listen(updateButton.onClick, &UpgradeMenuManager::UpdateList);
    listen(skipButton.onClick, &UpgradeMenuManager::Skip);
}

void UpgradeMenuManager::onEnable() {
    // Lowered here and again in onDisable, so a raised flag does not outlast the time this
    // controller is enabled.
    Product::update = false;
    listen(ProductTypeListManager::OnSelectProductType, &UpgradeMenuManager::onProductTypeTapped);
    listen(ProductListManager::OnSelectProduct, &UpgradeMenuManager::onProductTapped);
    listen(NetworkManager::OnCoinsUpdated, &UpgradeMenuManager::showCoins);
}

void UpgradeMenuManager::onStart() {
    ui::navigate("ShowShop");
    start(openList());
}

void UpgradeMenuManager::onDisable() { Product::update = false; }

void UpgradeMenuManager::GoToHome() { scenes().load(homeScene); }

void UpgradeMenuManager::onProductTypeTapped(const ProductTypeUI& typeUI) {
    productListManager->ScrollToTop();
    // Tests and raises the flag in one step; a tap during a load still scrolls the list, but does
    // nothing more.
    if (std::exchange(downloadProductsInProcess, true)) return;
    // The tapped row holds only a copy, so its key is looked up to reach the entry in the list
    // itself. The key must be in that list, because the result is dereferenced at once.
    makeCurrent(*ProductType::GetProductTypeByType(typeUI.productType.type, categories()));
    start(loadCategory(currentProductType));
}

void UpgradeMenuManager::onProductTapped(const ProductProfileUI& productUI) {
    if (selectProductInProcces) return; // what was bought now could not be applied
    const ProductData& data = productUI.product.data;
    // With 50 coins, an unowned product at 80 leads to the coin offer, while one at 50 goes on to
    // the window.
    if (!data.isRealMoney && !data.purchased() && NetworkManager::mainPlayer->coins < data.price)
        offerCoinsFor(productUI);
    else if (data.oneTimeBought && data.purchased())
        OnSelecProduct(productUI, 1);
    else
        buyUI->OpenWindow(productUI);
}

void UpgradeMenuManager::offerCoinsFor(const ProductProfileUI& productUI) {
    const int price = productUI.product.data.price;
    // The pack must cover the full price, not just the shortfall: at a price of 80 with 50 coins
    // held, it has to give 80.
    if (const auto pack = GetCoinProfileByPrice(price)) return buyUI->OpenCoinsWindow(*pack, productUI, 1);
    Log::warning(QString("There is not coin product with coins more than %1,\n please set the less prize for current "
                         "product or create new coin product with coins more than %1")
                     .arg(price));
    if (const auto advertisement = GetAdProfile())
        buyUI->OpenAdWindow(*advertisement);
    else
        buyUI->CloseWindow();
}

void UpgradeMenuManager::OnSelecProduct(const ProductProfileUI& productUI, int productCount) {
    if (std::exchange(selectProductInProcces, true)) return;
    currentProductCount = productCount;
    productListManager->RefreshMarks();
    start(applyProduct(productUI.product));
}

Routine UpgradeMenuManager::applyProduct(ProductProfile profile) {
    if (const auto product = Product::FindProductByType(profile.data.type, products)) {
        product->currentProductCount = currentProductCount;
        // Hosted by the product, so that leaving the shop at once does not lose what was paid for.
        const RoutineHandle applying = product->start(product->InitializeProduct(profile));
        co_await applying;
    } else {
        // Lets a frame pass, so the flag is not lowered within the call that raised it.
        co_await nextFrame();
    }
    selectProductInProcces = false;
    productListManager->RefreshMarks();
}

std::optional<ProductProfile> UpgradeMenuManager::GetCoinProfileByPrice(std::int64_t price) const {
    // The first pack that fits is the smallest only while the list ascends: of 100, 500 and 1000,
    // a price of 300 gets 500.
    for (const ProductProfile& pack : coinsProfile)
        if (pack.data.PriceFromName() >= price) return pack;
    return std::nullopt;
}

std::optional<ProductProfile> UpgradeMenuManager::GetAdProfile() const {
    if (adsProfile.empty()) return std::nullopt;
    return adsProfile[rng().range(0, static_cast<int>(adsProfile.size()))];
}

} // namespace korvi
