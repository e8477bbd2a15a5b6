/*
 * Keeps the addresses of the chosen product and applies them through SetSources, which each kind
 * supplies. Initialize restores the saved addresses and icon once, while InitializeProduct takes
 * them from a shop record and leaves the applying to the derived kind. The saved values are kept
 * under keys built from the type and, for sources, the object's name and an index.
 */
#include "products/Product.h"

#include "hub/DataManager.h"
#include "products/ProductListXml.h"

namespace korvi {

Handle<Product> Product::FindProductByType(const QString& type, const std::vector<Handle<Product>>& products) {
    for (const Handle<Product>& product : products)
        if (product && product->type == type) return product;
    return {};
}

void Product::Initialize() {
    if (!std::exchange(isInitialized, true)) start(FirstInitializeProduct());
}

Routine Product::FirstInitializeProduct() {
    QStringList saved;
    for (QString url = GetSourcesURL(0); !url.isEmpty();) {
        saved.append(url);
        // The count so far is the next index, so reading ends at the first empty entry: with 0 and
        // 2 saved but not 1, just the first is restored.
        url = GetSourcesURL(static_cast<int>(saved.size()));
        co_await nextFrame();
    }
    // With nothing saved, the addresses already set on the product stay.
    if (!saved.isEmpty()) sourcesURL = saved;
    iconeURL = GetIconURL();
    iconeName = GetIconName();
    co_await ApplySources();
}

Routine Product::ShowSavedProduct() { co_await nextFrame(); }

Routine Product::InitializeProduct(ProductProfile profile) {
    co_await nextFrame();
    productProfile = profile;
    if (!profile.data.xmlNode) {
        // An empty list marks a record without a node, and IsInUse relies on that.
        sourcesURL.clear();
    } else if (const auto listed = ProductListXml::sourcesOf(*profile.data.xmlNode)) {
        sourcesURL = *listed;
        sourcesURL.removeIf([this](const QString& url) { return !CheckForDownload(url); });
    }
}

bool Product::IsInUse(const ProductData& data) const {
    if (!data.oneTimeBought) return false;
    if (!data.xmlNode) return sourcesURL.isEmpty();
    const auto listed = ProductListXml::sourcesOf(*data.xmlNode);
    // The first address is enough to recognise a record, as long as no two records list the same
    // one.
    return listed && !sourcesURL.isEmpty() && listed->contains(sourcesURL.first());
}

Routine Product::ApplySources() {
    restart(sourceSetting, SetSources());
    co_await sourceSetting;
}

void Product::SaveIconName(const QString& name) const { DataManager::SetStringData(type + "_IconName", name); }

QString Product::GetIconName() const { return DataManager::GetStringData(type + "_IconName"); }

void Product::SaveIconURL(const QString& url) const { DataManager::SetStringData(type + "_IconURL", url); }

QString Product::GetIconURL() const { return DataManager::GetStringData(type + "_IconURL"); }

void Product::SaveSourceURL(int index, const QString& url) const { DataManager::SetStringData(sourceKey(index), url); }

QString Product::GetSourcesURL(int index) const { return DataManager::GetStringData(sourceKey(index)); }

QString Product::sourceKey(int index) const {
    // This spelling is part of the stored data, and changing it would lose saved choices. Object
    // "Shop" with type "Cue" and index 0 gives "Shop_SourceUR_Cue_0".
    return object().name + "_SourceUR_" + type + "_" + QString::number(index);
}

} // namespace korvi
