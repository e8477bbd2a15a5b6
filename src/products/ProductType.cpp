/*
 * Linear lookups by key that return a pointer into the caller's own vector, so an entry can be
 * edited in place and the pointer holds only until that vector reallocates.
 */
#include "products/ProductType.h"

namespace korvi {

ProductType* ProductType::GetProductTypeByType(const QString& type, std::vector<ProductType>& categories) {
    const auto found = std::ranges::find(categories, type, &ProductType::type);
    return found != categories.end() ? &*found : nullptr;
}

std::vector<ProductType>* ProductTypeList::GetProductTypeListByName(const QString& name) {
    const auto found = std::ranges::find(productsGroup, name, &ProductTypeGroup::name);
    return found != productsGroup.end() ? &found->productsList : nullptr;
}

} // namespace korvi
