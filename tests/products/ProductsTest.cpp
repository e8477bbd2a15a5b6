/*
 * Checks how product records are read from XML, how a product restores or replaces its sources,
 * and how purchases and shots change the counts of AI and aiming lines. Records are built from
 * small XML fragments, and a minimal product counts its SetSources runs. The counts are read
 * through static functions and outlive the components, which is how one test can play two
 * start-ups in a row. Products work in routines, so frames must run between starting one and
 * checking its result.
 */
#include "products/ProductAI.h"
#include "products/ProductLines.h"
#include "products/ProductListXml.h"
#include "products/ProductsManagement.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

// Refuses addresses with iOS in them whatever platform the test runs on, so the filtering of
// sources has a fixed result. The run count shows whether a product was set up more than once.
struct CountingProduct : Product {
    int runs = 0;
    void ResetWhenBackToEditor() override {}
    bool CheckForDownload(const QString& url) const override { return !url.contains("iOS"); }
    Routine SetSources() override {
        ++runs;
        co_return;
    }
};

std::optional<ProductData> listed(const QString& children) {
    const QDomElement root = ProductListXml::parse("<Products><P>" + children + "</P></Products>");
    return ProductData::GetFromXmlNode(1, "Cue", root.firstChildElement());
}

// Lacks the price, which the cases add. The lower-case yes reads as false and Yes as true, so the
// comparison is exact.
const QString required =
    "<Name>N</Name><IconURL>u</IconURL><RealMoney>yes</RealMoney><OneTimeBought>Yes</OneTimeBought>";

class Products : public EngineFixture {
protected:
    void buy(Product& product, const QString& name, int count) {
        ProductProfile profile;
        profile.data.name = name;
        // Set before the routine starts, because the purchase multiplies the number in the name by
        // it.
        product.currentProductCount = count;
        product.start(product.InitializeProduct(profile));
        runFrames(3);
    }
    void startUp() {
        // New components over the counts that are already there act as another launch of the game.
        spawn<ProductAI>().Initialize();
        spawn<ProductLines>().Initialize();
        runFrames(5);
    }
};

TEST_F(Products, OnlyWellFormedRecordsAreRead) {
    const auto sound = listed(required + "<Price> -25\n</Price>");
    ASSERT_TRUE(sound);
    EXPECT_EQ(std::tuple(sound->price, sound->isRealMoney, sound->oneTimeBought, sound->maxCount),
              std::tuple(-25, false, true, 0));
    // One bad number voids the whole record: a price that is missing, empty, fractional or too big
    // for an int, and also a MaxCount that is present but no number.
    for (const char* rest : {"", "<Price/>", "<Price>1.5</Price>", "<Price>99999999999</Price>",
                             "<Price>1</Price><MaxCount>many</MaxCount>"})
        EXPECT_FALSE(listed(required + rest)) << rest;

    // Well formed and with the right root, so its depth of 100,000 elements is the one thing parse
    // can refuse it for.
    const QString abyss =
        "<Products>" + QString("<a>").repeated(100000) + QString("</a>").repeated(100000) + "</Products>";
    for (const QString& text : {QString("not XML"), QString("<Products><Cue>"), QString("<Other/>"), abyss})
        EXPECT_TRUE(ProductListXml::parse(text).isNull());
}

TEST_F(Products, APacksCoinsAreTheDigitsOfItsName) {
    // The digits are joined across the whole name, so 2 and 500 give 2500. No digits, or a number
    // beyond int, give 0.
    const std::pair<const char*, int> cases[] = {
        {"5,000 Coins", 5000}, {"2 packs of 500", 2500}, {"Coins", 0}, {"99999999999 Coins", 0}};
    for (const auto& [name, coins] : cases)
        EXPECT_EQ(ProductData(1, "", "", name, 1, true, false, 0).PriceFromName(), coins);
}

TEST_F(Products, RestoreStopsAtTheFirstGapAndAChoiceTakesThisPlatformsSources) {
    auto& product = spawn<CountingProduct>();
    // Index 2 is left out, so restoring ends there and the address at 3 is not picked up.
    for (const int index : {0, 1, 3}) product.SaveSourceURL(index, QString::number(index));
    product.Initialize();
    runFrames(4);
    EXPECT_EQ(product.sourcesURL, (QStringList{"0", "1"}));

    const auto choose = [&](const ProductData& data) {
        product.start(product.InitializeProduct({data, {}}));
        runFrames(2);
        return product.sourcesURL;
    };
    const QString priced = required + "<Price>1</Price>";
    // A record without sources keeps the two restored ones, one with sources replaces them by
    // those that CheckForDownload accepts, and an empty record clears the list.
    EXPECT_EQ(choose(*listed(priced)).size(), 2);
    EXPECT_EQ(choose(*listed(priced + "<SourcesURL><A>iOS_a</A><B>b</B></SourcesURL>")), QStringList{"b"});
    EXPECT_EQ(choose(ProductData()), QStringList());
}

TEST_F(Products, CommonProductsJoinBothGroupsAndAreRestoredOnce) {
    const auto buildManager = [] {
        scenes().build([] {
            GameObject& root = scenes().create("Products");
            auto& manager = root.add<ProductsManagement>();
            manager.productsGroupTranform = {root.createChild("3D"), root.createChild("2D")};
            manager.commonProducts = root.createChild("Common");
            manager.commonProducts->add<CountingProduct>();
            // A product on an inactive object must not be listed; otherwise group 1 would hold two
            // products and differ from group 0.
            GameObject& inactive = root.findChild("2D")->createChild("Off");
            inactive.add<CountingProduct>();
            inactive.setActive(false);
        });
    };
    // Built twice to show that the lists, which are reached through static functions, do not keep
    // the products of the first build.
    buildManager();
    buildManager();
    runFrames(2);
    ASSERT_EQ(ProductsManagement::GetProductsById(0).size(), 1u);
    EXPECT_EQ(ProductsManagement::GetProductsById(0), ProductsManagement::GetProductsById(1));
    EXPECT_EQ(scenes().find<CountingProduct>()->runs, 1);
}

TEST_F(Products, AShotChargesTheLongestLineAndSpillsOverWhenThatRunsOut) {
    using Counts = std::tuple<int, int, int>; // long, middle, short
    // Using up the last long line also charges a middle one, and the shot gets the length of the
    // line it spilled to: 1, 5, 0 becomes 0, 4, 0 with 0.5. With nothing left the counts stay at
    // zero and the shot gets 0.125. These lengths are exact in binary, so they can be compared
    // with ==.
    const std::tuple<Counts, Counts, float> cases[] = {{{3, 2, 1}, {2, 2, 1}, 0.75f},
                                                       {{1, 5, 0}, {0, 4, 0}, 0.5f},
                                                       {{1, 1, 3}, {0, 0, 2}, 0.25f},
                                                       {{0, 0, 0}, {0, 0, 0}, 0.125f}};
    for (const auto& [before, after, expectedLength] : cases) {
        ProductLines::setLongLineCound(std::get<0>(before));
        ProductLines::setMiddleLineCound(std::get<1>(before));
        ProductLines::setShortLineCound(std::get<2>(before));
        float length = 0;
        ProductLines::OnShot(length);
        EXPECT_EQ(
            Counts(ProductLines::longLineCound(), ProductLines::middleLineCound(), ProductLines::shortLineCound()),
            after);
        EXPECT_EQ(length, expectedLength);
    }
}

TEST_F(Products, StartUpGrantsAndPurchasesAddShots) {
    // The first start grants 1000 short lines and no AI, the second 5 AI. The 7 must survive the
    // second start, so the lines are not granted or topped up again.
    startUp();
    EXPECT_EQ(ProductAI::aiCount(), 0);
    EXPECT_EQ(ProductLines::shortLineCound(), 1000);
    ProductLines::setShortLineCound(7);
    startUp();
    EXPECT_EQ(ProductAI::aiCount(), 5);
    EXPECT_EQ(ProductLines::shortLineCound(), 7);

    // The 5 already there plus 2 times 10 make 25. The next purchase would add 4,000,000,000,
    // which int cannot hold, so the count stops at its maximum.
    buy(spawn<ProductAI>(), "10 AI", 2);
    EXPECT_EQ(ProductAI::aiCount(), 25);
    buy(spawn<ProductAI>(), "2000000000 AI", 2);
    EXPECT_EQ(ProductAI::aiCount(), std::numeric_limits<int>::max());
    buy(spawn<ProductLines>(), "Long line", 1);
    EXPECT_EQ(ProductLines::longLineCound(), 100);
}

} // namespace
} // namespace korvi::test
