/*
 * Builds the shop scene: one canvas with the navigator, the notices, two lists, the tools and the
 * purchase window, all tied together by one `UpgradeMenuManager`. `buildShopScene` creates that
 * manager first and then fills in its parts as they are made. The preview stands apart from the
 * canvas and follows the shop through its `onCategoryShown` signal.
 */
#include "app/Scenes.h"
#include "app/shop/CatalogueAddress.h"
#include "app/shop/Categories.h"
#include "engine/ui/Navigator.h"
#include "hub/ScrollRectMobileSetter.h"
#include "products/BuyUI.h"
#include "products/DownloadProgress.h"
#include "products/GradientTool.h"
#include "products/PreviewStage.h"
#include "products/ProductListManager.h"
#include "products/ProductTools.h"
#include "products/ProductTypeListManager.h"
#include "products/ProductsUIManager.h"
#include "products/UpgradeMenuManager.h"
#include "screens/InfoManager.h"

namespace korvi {
namespace {

constexpr float rowGap = 10;         // design units
constexpr float palestCloth = 0.45f; // any whiter and the cue ball is lost on it

template <class List>
List& addList(GameObject& canvas, const QString& name) {
    GameObject& object = canvas.createChild(name);
    auto& list = object.add<List>();
    list.buttonsVerticalDistance = rowGap;
    // The same name goes to the list's object and to its scroll setter, so the two must change
    // together.
    object.add<ScrollRectMobileSetter>(name);
    return list;
}

ProductsUIManager& addTools(GameObject& canvas) {
    GameObject& root = canvas.createChild("Tools");
    auto& manager = root.add<OctaroPoolProductsUIManager>();
    GameObject& tools3D = root.createChild("Tools3D");
    GameObject& tools2D = root.createChild("Tools2D");
    GameObject& common = root.createChild("CommonTools");
    // The order is 3D, then 2D, as for the product groups that `addProducts` hands to its manager.
    manager.productsGroupTranform = {tools3D, tools2D};
    manager.commonTools = common;

    auto& picker = tools2D.createChild("Cloth").add<GradientTool>();
    picker.colorGradientTexture = Texture::asset("images/shop/cloth-band.svg");
    picker.maxWhite = palestCloth;
    common.createChild("Avatar").add<AvatarUITool>();
    common.createChild("AI").add<AIUITool>();
    common.createChild("Lines").add<LinesUITool>();
    return manager;
}

void addPreview(UpgradeMenuManager& shop) {
    auto& stage = scenes().create("Preview").add<PreviewStage>();
    stage.listen(shop.onCategoryShown, [&stage](const QString& category) {
        // Whatever is not a cue category shows the table, so avatars, coins and aim lines do so
        // too.
        const bool isCue = category == Category::cue2D || category == Category::cue3D;
        stage.show(isCue ? PreviewStage::Subject::Cue : PreviewStage::Subject::Table);
    });
}

} // namespace

void buildShopScene() {
    GameObject& canvas = scenes().create("Canvas");
    canvas.add<ui::Navigator>(std::vector<ui::Route>{{ui::Route::anywhere, "ShowShop", "shop"}}, QStringList{"shop"});
    canvas.add<DownloadProgress>();
    // Each name serves both as the object's name and as the notice's own key.
    for (const char* name : {"NoInternet", "NoInternetForDownload", "FirstTimeBuy", "NoAdvertisement"})
        canvas.createChild(name).add<InfoManager>(name);

    auto& shop = canvas.add<UpgradeMenuManager>();
    // A setting such as "/list" gets the game server's address in front; one that does not start
    // with a slash is used as it stands.
    shop.updatePath = catalogueAddress("shop.updatePath");
    shop.homeScene = menuSceneName;
    shop.productsTypeListAndroid = shopCategories();
    shop.productTypeListManager = addList<ProductTypeListManager>(canvas, "shop.categories");
    shop.productListManager = addList<ProductListManager>(canvas, "shop.products");
    shop.productsUIManager = addTools(canvas);
    shop.buyUI = canvas.createChild("BuyWindow").add<BuyUI>();
    // The window and the shop refer to each other, so this link has to wait until `buyUI` is set.
    shop.buyUI->upgradeMenuManager = shop;
    addPreview(shop);
}

} // namespace korvi
