/*
 * Checks the shop through the server's own HTTP answers: the catalogue is parsed with the game's
 * product code and its files are fetched, and cues are bought against balances that the operator
 * sets.
 */
#include "engine/core/Texture.h"
#include "products/ProductData.h"
#include "products/ProductListXml.h"
#include "support/LocalServer.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace korvi::test {
namespace {

TEST(Catalogue, EveryProductIsSoundAndAllItsFilesAreServed) {
    const LocalServer server;
    // The catalogue's links begin with the server's URL, which is cut off because `request` takes
    // a path.
    const auto fetch = [&](const QString& url) { return server.request("GET", url.mid(server.url().size())); };
    const auto categories =
        ProductListXml::childrenOf(ProductListXml::parse(fetch(server.url() + "/shop/products.xml").bytes));
    EXPECT_EQ(categories.size(), 9u);
    for (const QDomElement& category : categories) {
        for (const QDomElement& element : ProductListXml::childrenOf(category)) {
            // A product that does not parse has no value, and `value()` then throws and fails the
            // test.
            const ProductData product = ProductData::GetFromXmlNode(1, category.tagName(), element).value();
            EXPECT_TRUE(Texture::decode(fetch(product.iconURL).bytes)) << product.iconURL.toStdString();
            for (const QString& source : ProductListXml::sourcesOf(element).value_or(QStringList()))
                EXPECT_EQ(fetch(source).status, 200) << source.toStdString();
        }
    }
    for (const char* outside : {"/shop/..%2F..%2FCMakeCache.txt", "/shop/absent.png", "/shop/products"})
        EXPECT_EQ(server.request("GET", outside).status, 404) << outside;
}

TEST(Cues, ACueIsChargedOnceAndOnlyWhenAffordable) {
    const LocalServer server;
    const auto ann = server.signIn("Ann");
    const auto buy = [&](int cue) {
        return server.request("POST", "/v1/game/purchaseCue", {{"cueType", cue}}, ann.token);
    };
    const int price = server.request("GET", "/v1/game/cueList", {}, ann.token).body["data"][1]["price"];

    // One coin short of the price.
    server.operate({"coins", ann.id, QString::number(price - 1)});
    EXPECT_EQ(buy(1).body["status"], false);
    // Twice the price leaves enough for a second cue, so the second refusal can only come from
    // owning it already. The balance ends at 2 * price - price = price.
    server.operate({"coins", ann.id, QString::number(2 * price)});
    EXPECT_EQ(buy(1).body["status"], true);
    EXPECT_EQ(buy(1).body["status"], false);
    EXPECT_EQ(buy(-1).status, 400);
    EXPECT_EQ(buy(10).status, 400);
    EXPECT_EQ(server.user(ann.id)["currentGold"], price);
    // Cue 0 is in the list without having been bought.
    EXPECT_EQ(server.user(ann.id)["boughtCues"], Json({0, 1}));
}

} // namespace
} // namespace korvi::test
