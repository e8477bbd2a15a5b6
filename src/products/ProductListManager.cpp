/*
 * Fills the shop list with a row per product and passes a row's selection on through
 * OnSelectProduct.
 */
#include "products/ProductListManager.h"

namespace korvi {

void ProductListManager::UpdateProducts(const std::vector<ProductProfile>& products, bool hideContentButton) {
    RessetOldButtons(hideContentButton);
    for (const ProductProfile& product : products) {
        ListButton& button = GetCurrentButton(static_cast<int>(buttons.size()));
        auto& panel = button.object().add<ProductProfileUI>(button.bind(&ListButton::show));
        panel.SetProduct(product);
        button.whenSelected(panel.bind([&panel] { OnSelectProduct.raise(panel); }));
        AddButton(button);
    }
}

void ProductListManager::RefreshMarks() const {
    for (const Handle<ListButton>& button : buttons) {
        auto& panel = *button->object().get<ProductProfileUI>();
        // Setting the same product again works out ownership and use afresh. The parameter is a
        // copy, so the panel's own product can be handed in.
        panel.SetProduct(panel.product);
    }
}

} // namespace korvi
