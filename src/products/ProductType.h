#pragma once

#include "products/ProductData.h"

namespace korvi {

/// The keys of the shop's categories. Each is also the name of the category's element in the product list.
namespace Category {
inline constexpr const char* cue2D = "Cue2D";
inline constexpr const char* table2D = "Table2D";
inline constexpr const char* cue3D = "Cue3D";
inline constexpr const char* table3D = "Table3D";
inline constexpr const char* avatar = "Avatar";
inline constexpr const char* assistedShots = "AI";
inline constexpr const char* aimLines = "Lines";
inline constexpr const char* coins = "Coins";
inline constexpr const char* advertisement = "Ad";
} // namespace Category

/// A category of the shop.
struct ProductType {
    bool updateIcon = false;
    QString type = "Product type";
    QString nameInDatabase;
    // These three hold for the built-in products; listed ones bring their own.
    bool isRealMoney = false;
    bool oneTimeBought = false;
    int maxCount = 0;
    Texture icon;
    std::vector<DefaultProductProfile> defaultProducts;

    /// Null when there is none.
    static ProductType* GetProductTypeByType(const QString& type, std::vector<ProductType>& categories);
};

struct ProductTypeGroup {
    QString name;
    std::vector<ProductType> productsList;
};

struct ProductTypeList {
    std::vector<ProductTypeGroup> productsGroup;

    /// Null when there is no such group.
    std::vector<ProductType>* GetProductTypeListByName(const QString& name);
};

} // namespace korvi
