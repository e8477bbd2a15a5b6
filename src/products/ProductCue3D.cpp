/*
 * Picks the 3D cue to use, the downloaded model or the built-in one, and in the shop puts it on
 * show. SetSources clears the old cue and loads, then hands over to ShowSavedProduct. defaultCue
 * is the fallback, so FirstInitializeProduct has to run before them.
 */
#include "products/ProductCue3D.h"

#include "art/CueArt.h"
#include "products/Cue3DSet.h"
#include "products/ProductCue2D.h"

namespace korvi {

Routine ProductCue3D::FirstInitializeProduct() {
    const auto pictures = scenes().find<ProductCue2D>();
    const MaterialRef material = pictures ? pictures->cue2dMaterial : cueMaterial(cuePictures().front());
    defaultCue = std::make_shared<const Model>(cueModel("Classic", material));
    return Product::FirstInitializeProduct();
}

void ProductCue3D::removeCue() {
    if (cue) cue->object().destroy();
}

Routine ProductCue3D::SetSources() {
    removeCue();
    co_await ProductWithAssetBundle::SetSources();
    cue3DURL = sourcesURL.value(0);
    co_await ShowSavedProduct();
}

Routine ProductCue3D::ShowSavedProduct() {
    co_await Product::ShowSavedProduct();
    const bool hasPackage = assetBundles.size() == 1 && assetBundles.front();
    mainCue3DPrefab = hasPackage ? assetBundles.front()->loadFirst() : defaultCue;
    if (!isInShop()) co_return;
    // SetSources has already removed the cue, but this method can also run by itself and would
    // then leave two on show.
    removeCue();
    cue = Cue3DSet::create(*mainCue3DPrefab);
    cue->Set();
}

} // namespace korvi
