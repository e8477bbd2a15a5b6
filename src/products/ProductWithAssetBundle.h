#pragma once

#include "engine/render/ContentPackage.h"
#include "products/Product.h"

namespace korvi {

enum class RuntimePlatform { Android, IOS, MacOS, Windows, WebGL, Linux };

/// A product whose content comes in packages, of which the product list names one for each platform.
class ProductWithAssetBundle : public Product {
public:
    /// One for each source; null where the fetch failed.
    std::vector<ContentPackageRef> assetBundles;
    RuntimePlatform runningPlatform = buildPlatform();
    /// The scene in which the chosen content is previewed.
    QString upgradeSceneName = "Upgrade";

    static RuntimePlatform GetPlatformFromSourceURL(const QString& sourceURL);
    static QString GetPlatformNameFromPlatform(RuntimePlatform platform);
    /// What the addresses of one package share: from after the first "_" up to the first "?".
    static QString GetNameFromSourceURL(const QString& sourceURL);
    /// The first of the addresses that is this platform's and names the same package; "" when there is none.
    QString FindUrlForCurrentPlatform(const QString& sourceURL, const QStringList& addresses) const;

    bool CheckForDownload(const QString& sourceURL) const override;
    Routine InitializeProduct(ProductProfile profile) override;
    Routine SetSources() override;
    void ResetWhenBackToEditor() override {}

protected:
    bool isInShop() const;

private:
    static RuntimePlatform buildPlatform();
};

} // namespace korvi
