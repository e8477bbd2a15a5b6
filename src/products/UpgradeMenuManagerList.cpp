/*
 * Fills the shop's shelves from two sources: the entries built into the categories and the records
 * of a downloaded XML document. openList loads the list already taken and checks beside it for a
 * newer one; UpdateList and Skip answer the window that the check may show. Both ways of loading
 * run through loadList, which refreshes productsXml and then starts one loadCategory per category
 * without waiting for them. The list numbers decide what is offered: localIpdateId is the one
 * stored when the menu opened, updateId the newest one known.
 */
#include "backend/InternetReachability.h"
#include "hub/NetworkManager.h"
#include "hub/PurchasingEngine.h"
#include "products/Digits.h"
#include "products/Fetch.h"
#include "products/Product.h"
#include "products/ProductListManager.h"
#include "products/ProductListXml.h"
#include "products/ProductTypeListManager.h"
#include "products/ProductsManagement.h"
#include "products/ProductsUIManager.h"
#include "products/UpgradeMenuManager.h"

namespace korvi {
namespace {

// The spelling is part of the saved data: under another key the number stored earlier would not be
// found.
constexpr const char* takenListKey = "ListUptadedId";

/// Also marks the free ones as owned.
std::vector<ProductProfile> builtInProducts(const ProductType& category) {
    std::vector<ProductProfile> profiles;
    for (const DefaultProductProfile& entry : category.defaultProducts) {
        // The profile is not in the vector yet, so the numbers run from 1 in the order of the
        // defaults.
        const int id = static_cast<int>(profiles.size()) + 1;
        if (entry.price == 0) NetworkManager::purchasing().ForceSetPurchased(id, category.type, entry.name);
        const ProductData data(id, category.type, "", entry.name, entry.price, category.isRealMoney,
                               category.oneTimeBought, category.maxCount, {}, entry);
        profiles.push_back({data, entry.icon});
    }
    return profiles;
}

/// A malformed product uses up its number, so that mending it renumbers nothing that is owned.
std::vector<ProductData> listedProducts(const ProductType& category, const QDomElement& productsXml) {
    std::vector<ProductData> records;
    // Numbering goes on where builtInProducts stops: with 3 defaults the listed products get 4, 5
    // and 6, and if 5 is malformed the last one is still 6.
    int id = static_cast<int>(category.defaultProducts.size());
    for (const QDomElement& element :
         ProductListXml::childrenOf(productsXml.firstChildElement(category.nameInDatabase))) {
        auto data = ProductData::GetFromXmlNode(++id, category.type, element);
        if (!data) {
            Log::warning(QString("Product %1 of %2 is malformed").arg(id).arg(category.type));
            continue;
        }
        if (category.type == Category::aimLines) data->maxCount = 1; // one purchase grants one unit
        records.push_back(*data);
    }
    return records;
}

} // namespace

Routine UpgradeMenuManager::openList() {
    localIpdateId = updateId = DataManager::GetIntData(takenListKey);
    // A stored 0 stands for no list taken yet, so the window opens at once and loading waits for
    // UpdateList.
    updateList = localIpdateId == 0;
    firstTimeUpdateWindow.setVisible(updateList);
    // The check is started, not awaited, so a slow answer does not hold back the list below.
    if (InternetReachability::IsConnected()) start(checkForUpdate());
    if (localIpdateId == 0) co_return;
    co_await loadList(false);
    co_await refreshProducts();
}

Routine UpgradeMenuManager::checkForUpdate() {
    const auto info = std::make_shared<DownloadManager::DownloadParameters>(updatePath);
    co_await DownloadManager::Download(info);
    // Text that is no number leaves both fields alone. With 3 stored and 5 downloaded, updateList
    // becomes true and updateId 5.
    if (const auto newest = numberFromDigits(info->text)) {
        if (updateId < *newest) updateList = true;
        updateId = *newest;
    }
    // On a first run openList has shown the window already, and the player may have closed it
    // during the download; setting it here would bring it back.
    if (localIpdateId != 0) firstTimeUpdateWindow.setVisible(updateList);
}

void UpgradeMenuManager::UpdateList() {
    if (listInUpdateProcess) return;
    // Without a downloaded number updateId may still be 0, and storing that would make the next
    // opening count as a first run.
    updateId = std::max(updateId, 1);
    DataManager::SetIntData(takenListKey, updateId);
    firstTimeUpdateWindow.hide();
    start(loadList(true));
    if (updateList) start(refreshProducts());
}

void UpgradeMenuManager::Skip() {
    // Storing the newest number silences the window until a higher one appears. On a first run
    // nothing is stored, so the question returns at the next opening.
    if (localIpdateId != 0) DataManager::SetIntData(takenListKey, updateId);
    firstTimeUpdateWindow.hide();
}

// currentProductType and the running loadCategory routines point into the returned vector, so its
// elements must not move while those are in use.
std::vector<ProductType>& UpgradeMenuManager::categories() {
    static std::vector<ProductType> none;
    const bool is3D = ProductsManagement::GroupInUse() == ProductsManagement::group3D;
    auto* group = productsTypeListAndroid.GetProductTypeListByName(is3D ? "3D" : "2D");
    return group ? *group : none;
}

Routine UpgradeMenuManager::loadList(bool update) {
    listInUpdateProcess = true;
    Product::update = update;
    // loadCategory appends to both vectors, so without clearing them a reload would list the same
    // packs twice.
    coinsProfile.clear();
    adsProfile.clear();
    for (const Handle<Product>& product : scenes().findAll<Product>()) product->SetForUpdate();
    for (ProductType& category : categories()) category.updateIcon = update;
    productTypeListManager->UpdateProductsType(categories());
    productTypeListManager->ScrollToTop();
    productListManager->UpdateProducts({}, false); // says it is loading, not that the shelves are bare

    const auto list = makeFetch(ProductsManagement::productsPath, "list", update);
    co_await DownloadManager::Download(list);
    // If the download or the parsing fails, the document of an earlier load stays in use.
    if (const QDomElement root = ProductListXml::parse(list->text); !root.isNull())
        productsXml = root;
    else
        Log::warning("Products is not available in the url " + list->URL);

    if (categories().empty()) {
        Log::warning("List is empty");
    } else {
        // This comes before the loop because loadCategory shows its products only for the current
        // category. A reload keeps the category that was open.
        if (!currentProductType) makeCurrent(categories().front());
        for (ProductType& category : categories()) ForceSelecProductType(category);
    }
    listInUpdateProcess = false;
}

Routine UpgradeMenuManager::refreshProducts() {
    for (const Handle<Product>& product : products) co_await product->ShowSavedProduct();
}

void UpgradeMenuManager::makeCurrent(ProductType& category) {
    currentProductType = &category;
    productTypeListManager->Highlight(category.type);
    productsUIManager->ShowProductUI(category.type);
    // Raised last, so listeners find the pointer, the highlight and the panel already switched.
    onCategoryShown.raise(category.type);
}

void UpgradeMenuManager::ForceSelecProductType(ProductType& productType) {
    productListManager->ScrollToTop();
    start(loadCategory(&productType));
}

// Categories load side by side for their coin packs and advertisements; only the current one is shown.
Routine UpgradeMenuManager::loadCategory(ProductType* category) {
    std::vector<ProductProfile> profiles = builtInProducts(*category);
    if (category == currentProductType) productListManager->UpdateProducts(profiles, false);
    if (productsXml.isNull()) co_await nextFrame();

    // The records are copies, so a loadList that replaces productsXml during the downloads below
    // does not disturb the loop.
    const std::vector<ProductData> records = listedProducts(*category, productsXml);
    for (const ProductData& data : records) {
        const auto icon = makeFetch(data.iconURL, "products", category->updateIcon);
        co_await DownloadManager::Download(icon);
        // A product without an icon is left out, but the others keep their numbers, which
        // listedProducts has already given.
        if (icon->texture)
            profiles.push_back({data, icon->texture});
        else
            Log::warning("There is no icon in this url  " + data.iconURL);
    }

    for (const ProductProfile& profile : profiles) keepIfItEarnsCoins(*category, profile);
    // Categories finish in no fixed order, so the packs are sorted after every load. Prices 5, 2,
    // 5 become 2, 5, 5, with the two fives in their former order.
    std::ranges::stable_sort(coinsProfile, {}, [](const ProductProfile& pack) { return pack.data.PriceFromName(); });
    category->updateIcon = false;
    // Tested again because the player may have switched category during the downloads; a late
    // result must not replace the shelf now on show.
    if (category != currentProductType) co_return;
    productListManager->UpdateProducts(profiles, true);
    downloadProductsInProcess = false;
}

void UpgradeMenuManager::keepIfItEarnsCoins(const ProductType& category, const ProductProfile& profile) {
    if (category.type == Category::coins && profile.data.isRealMoney) coinsProfile.push_back(profile);
    if (category.type == Category::advertisement && !category.isRealMoney) adsProfile.push_back(profile);
}

} // namespace korvi
