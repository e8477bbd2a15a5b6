/*
 * Checks the numbers the menus show: levels derived from experience, player records with values
 * too large for their fields, and the statistics on a profile card. It also follows a timed menu
 * message that is replaced before it ends. The levels and records are plain calculations, while
 * the card and the message run on the engine fixture.
 */
#include "backend/User.h"
#include "screens/UIManager.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

TEST(Levels, BeginWhereTheirInverseSaysAndNeverOverflow) {
    constexpr int most = std::numeric_limits<int>::max();
    const int topLevel = UIManager::GetPlayerLevelFromExp(most);
    EXPECT_EQ(topLevel, 9268);
    // The first point of a level must give that level and one point less the level before, up to
    // the last level that int experience can reach.
    for (int level = 1; level <= topLevel; ++level) {
        const int first = UIManager::GetMaxExperienceFromLevel(level);
        ASSERT_EQ(UIManager::GetPlayerLevelFromExp(first), level);
        ASSERT_EQ(UIManager::GetPlayerLevelFromExp(first - 1), level - 1);
    }
    EXPECT_EQ(UIManager::GetMaxExperienceFromLevel(3), 150);
    // 60 is 10 points into level 2, which begins at 50, and the bar measures this against the 150
    // where level 3 begins.
    EXPECT_FLOAT_EQ(UIManager::experienceBarValue(60), 10.0f / 150);
    // Near 0.5 by 0.5 accepts 0 to 1, so the bar stays in range even at the largest experience.
    EXPECT_THAT(UIManager::experienceBarValue(most), testing::FloatNear(0.5f, 0.5f));
}

TEST(PlayerRecord, NumbersThatDoNotFitAreNeverWrapped) {
    // A port ends at 65535; wrapped to 16 bits, 70000 would pass as 4464.
    PlayerData player = PlayerData::fromUser({.port = "70000"});
    EXPECT_EQ(player.port, 0);
    player.currentGold = 5'000'000'000;
    EXPECT_EQ(player.coins(), std::numeric_limits<int>::max());
}

using ProfileCard = EngineFixture;

TEST_F(ProfileCard, ShowsStatisticsOnlyOnceAGameWasPlayed) {
    PlayerViewInfoUI card("card");
    card.cues = {Texture::asset("first"), Texture::asset("second")};
    const auto figures = [&](const User& user) {
        card.fill(PlayerData::fromUser(user));
        return QStringList{card.gamesWonCount.text(), card.WinRateCount.text(), card.CurrentWinStreak.text(),
                           card.BestWinStreakCount.text(), card.playerTotalWinings.text()}
            .join(' ');
    };
    // No games played, so the streak of 4 and the winnings stay hidden, but the chosen cue is
    // still shown.
    EXPECT_EQ(figures({.winStreak = 4, .totalGold = 10'000, .currentCue = 1}), "0 -- 0 0 0");
    EXPECT_EQ(card.selectedCue.texture(), card.cues[1]);
    // 60 of 90 million is 66.67 percent, cut to 66; the product with 100 would not fit an int. Cue
    // -1 falls back to the first picture.
    EXPECT_EQ(figures({.gamesPlayed = 90'000'000,
                       .gamesWon = 60'000'000,
                       .winStreak = 2,
                       .totalGold = 12'345,
                       .bestWinStreak = 1000,
                       .currentCue = -1}),
              "60,000,000 66% 2 1,000 12.3K");
    EXPECT_EQ(card.selectedCue.texture(), card.cues[0]);
}

using MenuMessage = EngineFixture;

TEST_F(MenuMessage, ShownAgainItGetsItsFullTimeAgain) {
    UIManager screens;
    const GameInfoUI info("menuInfo");
    // The first message would end at 1.0. The second, shown at 0.8, lasts until 1.8, and the empty
    // one neither replaces nor shortens it, so the text stands at 1.6 and is gone at 1.9.
    screens.ShowGameInfo("First", 1);
    runFor(0.8);
    screens.ShowGameInfo("Second", 1);
    screens.ShowGameInfo("", 0.1f);
    runFor(0.8);
    EXPECT_EQ(info.infoText.text(), "Second");
    runFor(0.3);
    EXPECT_FALSE(info.infoView.visible());
}

} // namespace
} // namespace korvi::test
