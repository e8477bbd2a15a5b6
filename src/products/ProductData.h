#pragma once

#include "engine/core/Texture.h"

#include <QStringList>

#include <optional>
#include <vector>

class QDomElement;

namespace korvi {

/// A product that comes with the game.
struct DefaultProductProfile {
    QString name;
    int price = 0; // coins; 0 means owned from the start
    Texture icon;
    /// What the product shows, having no content addresses.
    std::vector<Texture> sources;
};

/// One product for sale, either built in or named by the product list.
struct ProductData {
    ProductData() = default;
    ProductData(int id, QString type, QString iconURL, QString name, int price, bool isRealMoney, bool oneTimeBought,
                int maxCount, std::shared_ptr<const QDomElement> xmlNode = {},
                std::optional<DefaultProductProfile> defaultProductProfile = {});
    /// Empty when a required child is missing or a number is malformed.
    static std::optional<ProductData> GetFromXmlNode(int id, const QString& type, const QDomElement& element);

    int id = 0; // within its category, from 1
    bool isRealMoney = false;
    bool oneTimeBought = false;
    int maxCount = 0; // units in one purchase; 0 is no limit
    QString name;
    QString type;
    QString iconURL;
    int price = 0; // negative: the coins that watching an advertisement earns
    std::shared_ptr<const QDomElement> xmlNode;
    std::optional<DefaultProductProfile> defaultProductProfile;

    bool purchased() const;
    /// The digits of the name as one number: the coins of a pack. 0 when there is none, or too many.
    int PriceFromName() const;

    bool operator==(const ProductData& other) const {
        return id == other.id && type == other.type && name == other.name;
    }
};

} // namespace korvi
