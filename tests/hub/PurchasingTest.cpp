/*
 * Drives the purchasing engines through tables of sales and checks the balance, the announced
 * result and the product's purchased mark after each. One helper sets up the player, makes the
 * purchase and compares, so a new case is one more row. Coins, real money and advertisements go
 * through the same call and are told apart by the product's type and the real money flag.
 */
#include "hub/NetworkManager.h"
#include "hub/PurchasingEngine.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

// One purchase and its expected outcome. The price is for one unit, and a negative one pays the
// player; coinsAfter must hold for refused sales too.
struct Sale {
    const char* what;
    int coins, stake, count, price;
    bool isRealMoney;
    const char* type;
    bool succeeds;
    int coinsAfter;
};

class Purchasing : public EngineFixture {
protected:
    void expect(PurchasingEngine& purchasing, const Sale& sale) {
        SCOPED_TRACE(sale.what);
        NetworkManager::ResetPlayers();
        NetworkManager::mainPlayer->coins = sale.coins;
        NetworkManager::mainPlayer->prize = sale.stake;
        // The id is new for each sale, so that the purchased mark checked below cannot come from
        // an earlier one.
        const ProductProfile product{{++lastId, sale.type, "", "1000 Coins", sale.price, sale.isRealMoney, true, 0},
                                     {}};
        std::vector<bool> results;
        // Declared after the results, so it is destroyed before the vector that its handler refers
        // to; the engine itself lives on into the next sale.
        Owner listener;
        listener.listen(purchasing.OnPurchased, [&](const ProductProfile&, PurchasedState state) {
            results.push_back(state == PurchasedState::Successful);
        });
        purchasing.Purchase(sale.count, product);
        // Comparing whole lists also demands that the result is announced exactly once.
        EXPECT_EQ(results, std::vector{sale.succeeds});
        EXPECT_EQ(NetworkManager::mainPlayer->coins, sale.coinsAfter);
        EXPECT_EQ(product.data.purchased(), sale.succeeds);
    }

    int lastId = 0;
};

TEST_F(Purchasing, CoinsAndMoney) {
    constexpr int most = std::numeric_limits<int>::max();
    // Three units at 200 cost exactly 600. With a stake of 1000, 1500 less 1000 would leave 500,
    // but the balance stops at 1000. Four times 2^30 is 2^32, which would wrap to 0 in 32 bits and
    // look free. Two packs of "1000 Coins" turn 5 into 2005, while the type "coins" in small
    // letters is sold without adding any.
    const Sale sales[] = {
        {"exact coins", 600, 0, 3, 200, false, "AI", true, 0},
        {"one coin short", 599, 0, 3, 200, false, "AI", false, 599},
        {"the stake is kept", 1500, 1000, 1, 1000, false, "AI", true, 1000},
        {"a cost beyond 32 bits", 100, 0, 4, 1 << 30, false, "AI", false, 100},
        {"no units", 100, 0, 0, 20000, false, "AI", false, 100},
        {"two packs", 5, 0, 2, 1, true, "Coins", true, 2005},
        {"a pack for the richest", most - 1, 0, 2, 1, true, "Coins", true, most},
        {"money for something else", 5, 0, 2, 1, true, "coins", true, 5},
    };
    PurchasingExample purchasing;
    for (const Sale& sale : sales) expect(purchasing, sale);
}

TEST_F(Purchasing, OnlyAWatchedAdvertisementPays) {
    struct SkippedAds : Ads {
        void ShowAds(ViewAdsHandler handler) override { handler(AdsShowResult::Skipped); }
    };
    PurchasingExample live;
    AdsPurchasingEngine adsOnly;
    for (PurchasingEngine* purchasing : std::initializer_list<PurchasingEngine*>{&live, &adsOnly}) {
        // This case must come first, while no provider is set. Only a watched advertisement pays:
        // two units at -250 turn 10 into 510.
        expect(*purchasing, {"no provider", 10, 0, 2, -250, false, "Ad", false, 10});
        purchasing->ads = std::make_shared<SkippedAds>();
        expect(*purchasing, {"skipped", 10, 0, 2, -250, false, "Ad", false, 10});
        purchasing->ads = std::make_shared<AdsExample>();
        expect(*purchasing, {"watched", 10, 0, 2, -250, false, "Ad", true, 510});
    }
}

} // namespace
} // namespace korvi::test
