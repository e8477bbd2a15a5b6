#pragma once

#include "engine/render/Material.h"
#include "products/Product.h"

namespace korvi {

/// A product whose content is pictures on materials.
class ProductWithTexturs2D : public Product {
public:
    /// Source i goes onto material i.
    std::vector<MaterialRef> materials;
    std::vector<Texture> firstTextures;
    /// One title picture for each table theme.
    std::vector<Texture> themeName;

    void ResetWhenBackToEditor() override;
    Routine SetSources() override;
    Routine InitializeProduct(ProductProfile profile) override;

protected:
    /// The chosen product's picture for each material; an empty one where there is none.
    QList<Texture> chosenPictures;
    /// Where that picture came from, or "".
    QString chosenAddress(int index) const;
    void dropChoice();

private:
    void takeBuiltInPictures(const ProductProfile& profile);
    void takeFetchedPictures();
};

} // namespace korvi
