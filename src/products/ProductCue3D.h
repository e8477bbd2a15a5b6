#pragma once

#include "products/ProductWithAssetBundle.h"

namespace korvi {

class Cue3DSet;

class ProductCue3D : public ProductWithAssetBundle {
public:
    /// The model on show in the shop.
    Handle<Cue3DSet> cue;
    /// The built-in model. It wears whichever picture `ProductCue2D` shows.
    std::shared_ptr<const Model> defaultCue;
    QString cue3DURL;
    /// Null until the first `SetSources` has ended.
    std::shared_ptr<const Model> mainCue3DPrefab;

    Routine FirstInitializeProduct() override;
    Routine SetSources() override;
    Routine ShowSavedProduct() override;

private:
    void removeCue();
};

} // namespace korvi
