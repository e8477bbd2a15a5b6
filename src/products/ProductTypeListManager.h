#pragma once

#include "products/ContentListManager.h"
#include "products/ProductType.h"

namespace korvi {

/// Shows one category in a row of the list.
class ProductTypeUI : public Component {
public:
    ProductType productType;

    void SetProductType(const ProductType& newType);
};

/// The shop's categories.
class ProductTypeListManager : public ContentListManager {
public:
    ProductTypeListManager() : ContentListManager("shop.categories") {}

    static inline Event<ProductTypeUI&> OnSelectProductType;

    void UpdateProductsType(const std::vector<ProductType>& productsTypeList);
    void Highlight(const QString& type) { content.setExtra("current", type); }
};

} // namespace korvi
