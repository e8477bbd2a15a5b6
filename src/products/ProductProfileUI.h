#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RowModel.h"
#include "products/ProductProfile.h"

namespace korvi {

/// Shows one product, in a row of the list or in the buy window.
class ProductProfileUI : public Component {
public:
    /// `show` is given the values for the panel in QML.
    explicit ProductProfileUI(Callback<ui::Row> show) : show_(std::move(show)) {}

    ProductProfile product;
    bool isSeted = false;

    void SetProduct(ProductProfile newProduct);
    /// The picture that goes beside the price.
    static Texture PriceImage(const ProductData& data);

private:
    Callback<ui::Row> show_;
};

} // namespace korvi
