#pragma once

#include "products/ContentListManager.h"
#include "products/ProductProfileUI.h"

namespace korvi {

/// The products of the chosen category.
class ProductListManager : public ContentListManager {
public:
    ProductListManager() : ContentListManager("shop.products") {}

    static inline Event<ProductProfileUI&> OnSelectProduct;

    void UpdateProducts(const std::vector<ProductProfile>& products, bool hideContentButton);
    /// Brings the rows' owned and in-use marks up to date.
    void RefreshMarks() const;
};

} // namespace korvi
