/*
 * Activates the root of one group, gathers the tools directly under it and under the common root,
 * and shows those of the chosen category. ShowGroupUI has to run first, because it fills the list
 * that ShowProductUI walks.
 */
#include "products/ProductsUIManager.h"

#include "hub/NetworkManager.h"
#include "products/ProductsManagement.h"

namespace korvi {

void ProductsUIManager::ShowGroupUI(int id) {
    // Runs while the list still holds the previous group's tools, which are forgotten below.
    ShowProductUI({});
    currentProductsGroupTranform = productsGroupTranform.at(id);
    for (const Handle<GameObject>& group : productsGroupTranform)
        group->setActive(group == currentProductsGroupTranform);
    productsTranform.clear();
    for (const Handle<GameObject>& root : {currentProductsGroupTranform, commonTools})
        for (const GameObject* tool : root ? root->children() : std::vector<GameObject*>{})
            if (ProductUITool* kind = tool->get<ProductUITool>()) productsTranform.emplace_back(kind);
    ShowProductUI({});
}

void ProductsUIManager::ShowProductUI(const QString& type) const {
    for (const Handle<ProductUITool>& tool : productsTranform) tool->panel.setVisible(tool->productType == type);
}

void OctaroPoolProductsUIManager::onCreate() {
    if (NetworkManager::initialized) ShowGroupUI(ProductsManagement::GroupInUse());
}

} // namespace korvi
