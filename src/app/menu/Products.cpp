/*
 * Sets up the products a player can own and the way into the store. `addProducts` puts the
 * catalogue address on a new manager, then creates one product object per category in a 3D, a 2D
 * or a common group, and hands the manager the groups rather than the single products. `addStores`
 * adds the store screen to the menu with its routes, and makes the shop button load the shop
 * scene.
 */
#include "app/Scenes.h"
#include "app/menu/Menu.h"
#include "app/shop/CatalogueAddress.h"
#include "products/ProductAI.h"
#include "products/ProductAvatar.h"
#include "products/ProductCue2D.h"
#include "products/ProductCue3D.h"
#include "products/ProductLines.h"
#include "products/ProductTable2D.h"
#include "products/ProductTable3D.h"
#include "products/ProductType.h"
#include "products/ProductsManagement.h"
#include "products/StoreHandler.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

template <class Kind>
void addProduct(GameObject& group, const QString& category, const QStringList& sourceNames = {}) {
    Product& product = group.createChild("Product" + category).add<Kind>();
    product.type = category;
    product.names = sourceNames;
}

} // namespace

void addProducts() {
    GameObject& root = scenes().create("ProductsManagement");
    auto& manager = root.add<ProductsManagement>();
    manager._productsPath = catalogueAddress("shop.productsPath");
    // The address is set before this test, so each call delivers it, while the groups and products
    // are built just by a call that finds no instance.
    if (ProductsManagement::Instance()) return; // this one only hands over the address

    GameObject& products3D = root.createChild("Products3D");
    GameObject& products2D = root.createChild("Products2D");
    GameObject& common = root.createChild("CommonProducts");
    // 3D first, then 2D: `shopCategories` and the shop's tools keep the same order, so change them
    // together.
    manager.productsGroupTranform = {products3D, products2D};
    manager.commonProducts = common;
    addProduct<ProductCue2D>(products2D, Category::cue2D, {"Cue"});
    addProduct<ProductTable2D>(products2D, Category::table2D, {"Board", "Cloth"});
    addProduct<ProductCue3D>(products3D, Category::cue3D, {"Cue"});
    addProduct<ProductTable3D>(products3D, Category::table3D, {"Table", "Room"});
    addProduct<ProductAvatar>(common, Category::avatar);
    addProduct<ProductAI>(common, Category::assistedShots);
    addProduct<ProductLines>(common, Category::aimLines);
}

void addStores(Menu& menu) {
    auto& store = menu.canvas.createChild("Store").add<StoreHandler>();
    store.serverUrl = Constants::POOL_API_BASE_URL();
    menu.ui.storeUI.storeHandler = store;
    menu.addRoutes({{"home", "home.store", "store"}, {"store", "store.back", ui::Route::back}});
    // `store` is itself a reference, so the capture refers to the component and not to a local
    // that ends with this function.
    menu.onClick("store.back", store.bind([&store] { store.OnLeave(); }));
    menu.onClick("home.shop", store.bind([] { scenes().load(shopSceneName); }));
}

} // namespace korvi
