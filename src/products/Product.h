#pragma once

#include "engine/scene/Component.h"
#include "hub/DownloadManager.h"
#include "products/ProductProfile.h"

#include <QVariantList>

namespace korvi {

/// Who raised `Product::OnSetParameters`, and so what its values are.
enum class ProductKind {
    ProductAI,     // count
    ProductLines,  // line length, short count, middle count, long count
    ProductAvatar, // name, address
};

/// One kind of product: applies the record chosen in the shop, and restores it at the next start.
class Product : public Component {
public:
    static inline Event<ProductKind, QVariantList> OnSetParameters;
    static void CallSetParameters(ProductKind kind, const QVariantList& values) { OnSetParameters.raise(kind, values); }
    static Handle<Product> FindProductByType(const QString& type, const std::vector<Handle<Product>>& products);

    /// The fetches of the last `SetSources`, one for each source.
    std::vector<DownloadManager::Request> parameters;
    /// What the progress panel calls each source.
    QStringList names;
    /// The key of the category whose records this applies.
    QString type;
    std::optional<ProductProfile> productProfile;
    int currentProductCount = 0;
    QString iconeURL;
    QString iconeName;
    QStringList sourcesURL;
    /// The shop is taking a newer product list, so stored copies are stale.
    static inline bool update = false;
    bool updateThis = false;

    /// Starts the restore, the first time it is called.
    void Initialize();
    void SetForUpdate() { updateThis = update; }

    /// Puts back what the product showed before anything was applied.
    virtual void ResetWhenBackToEditor() = 0;
    /// Applies the current sources or record. Run it through `ApplySources`.
    virtual Routine SetSources() = 0;
    virtual Routine FirstInitializeProduct();
    virtual Routine ShowSavedProduct();
    virtual bool CheckForDownload(const QString& /*sourceURL*/) const { return true; }
    /// Keeps the record and takes its addresses; each kind then applies them.
    virtual Routine InitializeProduct(ProductProfile profile);
    /// Whether that record is the one in use, be it chosen in this run or restored.
    virtual bool IsInUse(const ProductData& data) const;

    void SaveIconName(const QString& name) const;
    QString GetIconName() const;
    void SaveIconURL(const QString& url) const;
    QString GetIconURL() const;
    void SaveSourceURL(int index, const QString& url) const;
    QString GetSourcesURL(int index) const;

protected:
    /// Runs `SetSources` on this product and waits for it. A run still under way is stopped: the last choice wins.
    Routine ApplySources();

private:
    QString sourceKey(int index) const;

    RoutineHandle sourceSetting;
    bool isInitialized = false;
};

} // namespace korvi
