/*
 * Brings the shop's category list, product list, tool panels and purchase window together in one
 * component. Taps arrive through private handlers, which start routines that load a category or
 * apply a product. Those share the category list, the pointer to the current category and the
 * progress flags, so a change to one affects the others.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "products/ProductProfile.h"
#include "products/ProductType.h"

#include <QDomElement>

namespace korvi {

class BuyUI;
class Product;
class ProductListManager;
class ProductProfileUI;
class ProductTypeListManager;
class ProductTypeUI;
class ProductsUIManager;

/// The shop scene's controller: reads the product list, and decides what a tap on a product leads to.
class UpgradeMenuManager : public Component {
public:
    QString updatePath;
    QString homeScene;
    // Owns the categories that currentProductType points into; adding or removing entries can
    // leave that pointer dangling.
    ProductTypeList productsTypeListAndroid;
    Handle<ProductTypeListManager> productTypeListManager;
    Handle<ProductListManager> productListManager;
    Handle<ProductsUIManager> productsUIManager;
    Handle<BuyUI> buyUI;
    /// With the category's key.
    Event<QString> onCategoryShown;

    void UpdateList();
    void Skip();
    void GoToHome();
    /// The smallest pack that gives at least that many coins.
    std::optional<ProductProfile> GetCoinProfileByPrice(std::int64_t price) const;
    // Picks one at random, or nothing when there are no advertisement products.
    std::optional<ProductProfile> GetAdProfile() const;
    /// Has the product's component apply it.
    void OnSelecProduct(const ProductProfileUI& productUI, int productCount);
    /// Loads a category whether or not another is loading.
    void ForceSelecProductType(ProductType& productType);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    void showCoins(int coins) { coinsText.setText(QString::number(coins)); }
    void onProductTypeTapped(const ProductTypeUI& typeUI);
    void onProductTapped(const ProductProfileUI& productUI);
    void offerCoinsFor(const ProductProfileUI& productUI);
    // Takes the profile by value, so the routine has its own copy across its waits, whatever
    // happens to the panel it came from.
    Routine applyProduct(ProductProfile profile);

    // UpgradeMenuManagerList.cpp
    Routine openList();
    Routine checkForUpdate();
    Routine loadList(bool update);
    Routine refreshProducts();
    Routine loadCategory(ProductType* category);
    std::vector<ProductType>& categories();
    void makeCurrent(ProductType& category);
    void keepIfItEarnsCoins(const ProductType& category, const ProductProfile& profile);

    ui::View view3D{"shop.view3D"};
    ui::View view2D{"shop.view2D"};
    ui::Label coinsText{"shop.coins"};
    ui::Button backButton{"shop.back"};
    ui::Overlay firstTimeUpdateWindow{"update"};
    ui::Button updateButton{"update.ok"};
    ui::Button skipButton{"update.close"};

    // The components of the group in use, searched by type when a product is to be applied.
    std::vector<Handle<Product>> products;
    // Searched from the front for the first pack that covers a price, so it has to be in ascending
    // order.
    std::vector<ProductProfile> coinsProfile;
    std::vector<ProductProfile> adsProfile;
    QDomElement productsXml;
    ProductType* currentProductType = nullptr; // into `productsTypeListAndroid`
    // While this is up, a tap on a category loads nothing.
    bool downloadProductsInProcess = false;
    bool listInUpdateProcess = false;
    // Up from the selection of a product until its component has finished applying it; taps on
    // products are ignored meanwhile.
    bool selectProductInProcces = false;
    bool updateList = false;
    int localIpdateId = 0;
    int updateId = 0;
    // Handed to the product's component before its routine starts.
    int currentProductCount = 1;
};

} // namespace korvi
