/*
 * Turns a product into the values a panel shows. SetProduct keeps the product, asks whether it is
 * owned, finds the Product component of its type to learn whether it is in use, and sends it all
 * as one row. The row is a snapshot: a later purchase shows after another SetProduct.
 */
#include "products/ProductProfileUI.h"

#include "products/Product.h"

namespace korvi {
namespace {

constexpr const char* availableSprite = "images/icons/check.svg";
constexpr const char* lockedSprite = "images/icons/lock.svg";
constexpr const char* coinsSprite = "images/coin.svg";
constexpr const char* dollarSprite = "images/shop/money.svg";

QString priceText(const ProductData& data) { return (data.isRealMoney ? "$" : "") + QString::number(data.price); }

} // namespace

Texture ProductProfileUI::PriceImage(const ProductData& data) {
    return Texture::asset(data.isRealMoney ? dollarSprite : coinsSprite);
}

void ProductProfileUI::SetProduct(ProductProfile newProduct) {
    product = std::move(newProduct);
    isSeted = true;
    const ProductData& data = product.data;
    const bool owned = data.oneTimeBought && data.purchased();
    const auto kind = Product::FindProductByType(data.type, scenes().findAll<Product>());
    show_({
        {"type", data.type},
        {"icon", product.icon.url()},
        {"productName", data.name},
        {"price", data.price > 0 && !owned ? priceText(data) : QString()},
        {"priceImage", PriceImage(data).url()},
        {"state", data.oneTimeBought ? Texture::asset(owned ? availableSprite : lockedSprite).url() : QString()},
        {"owned", owned},
        {"inUse", owned && kind && kind->IsInUse(data)},
    });
}

} // namespace korvi
