/*
 * Chooses the 3D table and shows it as an extra scene beside the current one. SetSources loads the
 * packages, then ShowSavedProduct settles the scene name, saves it, and in the shop swaps the
 * preview. The name ties the steps together: it picks the room inside the package and is needed
 * again to unload the scene.
 */
#include "products/ProductTable3D.h"

#include "products/ThemedTable.h"

namespace korvi {
namespace {

constexpr const char* sceneNameKey = "Table3DSceneName";

/// Packages name their own scenes, and must never be able to name one of the game's.
QString engineSceneName(const QString& name) { return "3D table: " + name; }

} // namespace

void ProductTable3D::SaveTable3DSceneName(const QString& name) { DataManager::SetStringData(sceneNameKey, name); }

QString ProductTable3D::GetTable3DSceneName() { return DataManager::GetStringData(sceneNameKey); }

void ProductTable3D::LoadTableScene(const QString& name, const ContentPackageRef& table,
                                    const ContentPackageRef& room) {
    scenes().loadAdditive(engineSceneName(name), [&] {
        GameObject& root = scenes().create("Table3DScene");
        const auto roomModel = room ? room->load(name) : nullptr;
        // A missing table, room or room name gives the built-in table as a whole, not a mix of
        // both.
        if (!table || !roomModel) {
            root.add<ThemedTable>();
            return;
        }
        setUpTable(root, *table->loadFirst());
        roomModel->addTo(root.createChild("Room"), Model::Use::Scenery);
    });
}

void ProductTable3D::UnloadTableScene(const QString& name) { scenes().unload(engineSceneName(name)); }

void ProductTable3D::LoadOwnTableScene(const QString& name) const { LoadTableScene(name, package(0), package(1)); }

ContentPackageRef ProductTable3D::package(std::size_t index) const {
    // With one package instead of two, both indexes give null and the built-in table is used.
    return assetBundles.size() == 2 ? assetBundles[index] : nullptr;
}

Routine ProductTable3D::SetSources() {
    isSetSources = false;
    co_await ProductWithAssetBundle::SetSources();
    co_await ShowSavedProduct();
    const bool hasBoth = sourcesURL.size() > 1;
    table3DURL = hasBoth ? sourcesURL[0] : QString();
    table3DSceneURL = hasBoth ? sourcesURL[1] : QString();
    isSetSources = true;
}

Routine ProductTable3D::ShowSavedProduct() {
    co_await Product::ShowSavedProduct();
    if (isInShop()) UnloadTableScene(tableSceneName); // only now, so that the preview is never empty
    // The unload above needs the old name, so it is replaced afterwards. With no packages the name
    // is "DefaultTable", and the scene becomes "3D table: DefaultTable".
    tableSceneName = package(0) && package(1) ? package(1)->names().front() : defaultTableSceneName;
    SaveTable3DSceneName(tableSceneName);
    if (isInShop()) LoadOwnTableScene(tableSceneName);
}

} // namespace korvi
