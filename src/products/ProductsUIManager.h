#pragma once

#include "products/ProductUITool.h"

namespace korvi {

/// Shows the tool panel of the chosen category.
class ProductsUIManager : public Component {
public:
    /// The roots of the tools: those of the 3D categories, then those of the 2D ones.
    std::vector<Handle<GameObject>> productsGroupTranform;
    /// The root of the tools that belong to both groups.
    Handle<GameObject> commonTools;

    void ShowGroupUI(int id);
    void ShowProductUI(const QString& type) const;

protected:
    ProductsUIManager() = default;

private:
    Handle<GameObject> currentProductsGroupTranform;
    std::vector<Handle<ProductUITool>> productsTranform;
};

/// Begins with the group of the graphics mode in use.
class OctaroPoolProductsUIManager : public ProductsUIManager {
    void onCreate() override;
};

} // namespace korvi
