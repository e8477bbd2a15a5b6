/*
 * Builds products from the product list's XML and answers questions about them. GetFromXmlNode
 * accepts an element as a whole or not at all. Ownership is not stored here: purchased asks the
 * purchasing engine on every call.
 */
#include "products/ProductData.h"

#include "hub/NetworkManager.h"
#include "hub/PurchasingEngine.h"
#include "products/Digits.h"

#include <QDomElement>

namespace korvi {

ProductData::ProductData(int id, QString type, QString iconURL, QString name, int price, bool isRealMoney,
                         bool oneTimeBought, int maxCount, std::shared_ptr<const QDomElement> xmlNode,
                         std::optional<DefaultProductProfile> defaultProductProfile)
    : id(id), isRealMoney(isRealMoney), oneTimeBought(oneTimeBought), maxCount(maxCount), name(std::move(name)),
      type(std::move(type)), iconURL(std::move(iconURL)), price(price), xmlNode(std::move(xmlNode)),
      defaultProductProfile(std::move(defaultProductProfile)) {}

std::optional<ProductData> ProductData::GetFromXmlNode(int id, const QString& type, const QDomElement& element) {
    const auto has = [&](const char* child) { return !element.firstChildElement(child).isNull(); };
    const auto text = [&](const char* child) { return element.firstChildElement(child).text(); };
    for (const char* required : {"Name", "IconURL", "Price", "RealMoney", "OneTimeBought"})
        if (!has(required)) return std::nullopt;

    bool priceIsWhole = false;
    // Starts as true so that an absent MaxCount passes and means 0, no limit. One that is present
    // must parse: "5" gives 5, while "2.5" or an empty element rejects the product.
    bool maxCountIsWhole = true;
    const int price = text("Price").toInt(&priceIsWhole);
    const int maxCount = has("MaxCount") ? text("MaxCount").toInt(&maxCountIsWhole) : 0;
    if (!priceIsWhole || !maxCountIsWhole) return std::nullopt;
    // The exact text "Yes" is needed; "yes" or "true" gives false. The element kept here also
    // tells ProductTable2D that the product is not built in.
    return ProductData(id, type, text("IconURL"), text("Name"), price, text("RealMoney") == "Yes",
                       text("OneTimeBought") == "Yes", maxCount, std::make_shared<QDomElement>(element));
}

bool ProductData::purchased() const { return NetworkManager::purchasing().Purchased(id, type, name); }

int ProductData::PriceFromName() const { return numberFromDigits(name).value_or(0); }

} // namespace korvi
