#pragma once

#include "products/ProductData.h"

namespace korvi {

/// A product with its icon: what the shop lists, sells and applies.
struct ProductProfile {
    ProductData data;
    Texture icon;

    void SetIcon(const Texture& newIcon) {
        if (newIcon) icon = newIcon;
    }
    bool operator==(const ProductProfile& other) const { return data == other.data; }
};

} // namespace korvi
