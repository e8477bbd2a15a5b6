#pragma once

#include "products/ProductWithAssetBundle.h"

namespace korvi {

/// A 3D table is a scene of its own: the table of one package, in the room of another.
class ProductTable3D : public ProductWithAssetBundle {
public:
    /// The built-in table, which follows the theme.
    QString defaultTableSceneName = "DefaultTable";
    QString tableSceneName;
    QString table3DURL;
    QString table3DSceneURL;
    bool isSetSources = false;

    static void SaveTable3DSceneName(const QString& name);
    static QString GetTable3DSceneName();
    /// Builds a scene of that name beside the current one: the packages' table if `room` holds a scene so named,
    /// and otherwise the built-in table.
    static void LoadTableScene(const QString& name, const ContentPackageRef& table, const ContentPackageRef& room);
    static void UnloadTableScene(const QString& name);
    /// `LoadTableScene` with this product's own packages.
    void LoadOwnTableScene(const QString& name) const;

    Routine SetSources() override;
    Routine ShowSavedProduct() override;

private:
    ContentPackageRef package(std::size_t index) const;
};

} // namespace korvi
