#pragma once

#include "engine/scene/Component.h"

#include <QStringList>

namespace korvi {

class Product;

/// Owns the product components for the whole run, and starts their restores.
class ProductsManagement : public SingleComponent<ProductsManagement> {
public:
    static constexpr int group3D = 0;
    static constexpr int group2D = 1;

    struct ProductsGroup {
        /// Starts the restore of each product whose own object is active.
        explicit ProductsGroup(std::vector<Handle<Product>> members);
        std::vector<Handle<Product>> products;
    };

    /// A question to the product list, and its answer.
    struct ProductInfo {
        explicit ProductInfo(QString categoryElement) : nameInDatabase(std::move(categoryElement)) {}
        QString nameInDatabase;
        QStringList sourceURLInAllPlatform;
    };

    static inline QString productsPath;
    static inline std::vector<ProductsGroup> productsGroup;

    QString _productsPath;
    /// The roots of the groups, in group order.
    std::vector<Handle<GameObject>> productsGroupTranform;
    /// The root of the products that belong to every group: avatars and shot aids.
    Handle<GameObject> commonProducts;

    /// The group of the graphics mode that the table is drawn in.
    static int GroupInUse();
    static std::vector<Handle<Product>> GetProductsById(int id);
    /// Fetches the product list and fills in the category's addresses; any failure leaves the info as it was.
    /// The info must outlive the routine.
    static Routine LoadProducts(ProductInfo* productInfo);
    /// For tools: has every product put back what it first showed.
    void ResetProducts() const;

private:
    void onCreate() override;
};

} // namespace korvi
