/*
 * Collects the product components under each group root into static groups, and reads a category's
 * addresses from the fetched product list. Building a group also starts its restores, so this
 * happens only in the instance that wins the claim. The common products are added to each group
 * after the group's own.
 */
#include "products/ProductsManagement.h"

#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "products/Fetch.h"
#include "products/Product.h"
#include "products/ProductListXml.h"

namespace korvi {
namespace {

void collectActiveProducts(const GameObject& object, std::vector<Handle<Product>>& products) {
    // An inactive object hides its whole subtree. A product that is found does not end the
    // descent, so products below it are collected too.
    if (!object.activeSelf()) return;
    if (Product* product = object.get<Product>()) products.emplace_back(product);
    for (const GameObject* child : object.children()) collectActiveProducts(*child, products);
}

} // namespace

ProductsManagement::ProductsGroup::ProductsGroup(std::vector<Handle<Product>> members) : products(std::move(members)) {
    // Walks the member, because `members` has already been moved from.
    for (const Handle<Product>& product : products)
        if (product->object().activeSelf()) product->Initialize();
}

void ProductsManagement::onCreate() {
    // Set before the claim, so the static path is updated even by an instance that goes no
    // further.
    productsPath = _productsPath;
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    productsGroup.clear();
    for (const Handle<GameObject>& root : productsGroupTranform) {
        std::vector<Handle<Product>> members;
        collectActiveProducts(*root, members);
        if (commonProducts) collectActiveProducts(*commonProducts, members);
        productsGroup.emplace_back(std::move(members));
    }
}

int ProductsManagement::GroupInUse() { return OctaroPoolNetworkGameAdapter::is3DGraphics ? group3D : group2D; }

std::vector<Handle<Product>> ProductsManagement::GetProductsById(int id) {
    if (id < 0 || id >= std::ssize(productsGroup)) return {};
    return productsGroup[id].products;
}

Routine ProductsManagement::LoadProducts(ProductInfo* productInfo) {
    const auto list = makeFetch(productsPath, "list");
    co_await DownloadManager::Download(list);
    if (list->isNull) co_return;

    const QDomElement category = ProductListXml::parse(list->text).firstChildElement(productInfo->nameInDatabase);
    bool isFirst = true;
    for (const QDomElement& product : ProductListXml::childrenOf(category)) {
        const auto sources = ProductListXml::sourcesOf(product);
        if (!sources) continue;
        // The old addresses go only when the first product with sources turns up, so a category
        // without any leaves them alone. Products with no sources, then [a, b], then [c] give a,
        // b, c.
        if (std::exchange(isFirst, false)) productInfo->sourceURLInAllPlatform.clear();
        productInfo->sourceURLInAllPlatform += *sources;
    }
}

void ProductsManagement::ResetProducts() const {
    for (const Handle<Product>& product : scenes().findAll<Product>()) product->ResetWhenBackToEditor();
}

} // namespace korvi
