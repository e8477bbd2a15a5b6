/*
 * Rebuilds the category rows from a list of categories: each row gets a button and a panel with
 * its own copy of the category, and selecting the row raises one static event with that panel.
 */
#include "products/ProductTypeListManager.h"

namespace korvi {

void ProductTypeUI::SetProductType(const ProductType& newType) {
    productType = newType;
    object().get<ListButton>()->show({{"productImage", productType.icon.url()}, {"type", productType.type}});
}

void ProductTypeListManager::UpdateProductsType(const std::vector<ProductType>& productsTypeList) {
    RessetOldButtons(true);
    for (const ProductType& category : productsTypeList) {
        ListButton& button = GetCurrentButton(static_cast<int>(buttons.size()));
        auto& panel = button.object().add<ProductTypeUI>();
        panel.SetProductType(category);
        button.whenSelected(panel.bind([&panel] { OnSelectProductType.raise(panel); }));
        AddButton(button);
    }
}

} // namespace korvi
