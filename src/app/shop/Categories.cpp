/*
 * Puts together the shop's categories and the products that need no download. `consumables` makes
 * the plain category that the other helpers start from; `looks` and `avatars` turn it into one
 * whose products are bought once. `group` joins the given cues and tables with categories that are
 * the same in 3D and 2D.
 */
#include "app/shop/Categories.h"

#include "products/Avatars.h"

namespace korvi {
namespace {

constexpr int freeAvatars = 4;
constexpr int avatarPrice = 250; // coins

Texture art(const QString& name) { return Texture::asset("images/shop/" + name + ".svg"); }

ProductType consumables(const QString& key, const QString& icon) {
    return {.type = key, .nameInDatabase = key, .icon = art(icon)};
}

/// What is bought once. The built-in product, which has no content of its own, is the way back to the plain look.
ProductType looks(const QString& key, const QString& icon, const QString& builtInName) {
    ProductType category = consumables(key, icon);
    category.oneTimeBought = true;
    // Price 0, with the category's own icon as its picture.
    category.defaultProducts = {{builtInName, 0, category.icon, {}}};
    return category;
}

ProductType avatars() {
    ProductType category = consumables(Category::avatar, "avatars");
    category.oneTimeBought = true;
    for (const QString& name : builtInAvatarNames()) {
        // The size is read before the push, so it is the index of this avatar: 0 to 3 cost
        // nothing, and from index 4 on the price is 250.
        const int price = std::ssize(category.defaultProducts) < freeAvatars ? 0 : avatarPrice;
        category.defaultProducts.push_back({name, price, builtInAvatar(name), {}});
    }
    return category;
}

ProductTypeGroup group(const QString& name, const ProductType& cues, const ProductType& tables) {
    ProductType coins = consumables(Category::coins, "coins");
    // Of the categories in a group, this one alone is marked as paid for with real money.
    coins.isRealMoney = true;
    return {name,
            {cues, tables, avatars(), consumables(Category::assistedShots, "assist"),
             consumables(Category::aimLines, "lines"), coins, consumables(Category::advertisement, "video")}};
}

} // namespace

ProductTypeList shopCategories() {
    return {
        {group("3D", looks(Category::cue3D, "cues", "Store cue"), looks(Category::table3D, "tables", "Theme table")),
         group("2D", looks(Category::cue2D, "cues", "Store cue"), looks(Category::table2D, "tables", "Theme table"))}};
}

} // namespace korvi
