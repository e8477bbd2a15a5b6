/*
 * Checks how the local player's profile is built and rebuilt, and what a login leaves behind.
 * Profile builds are routines that share the static main player, so they run one after another.
 * The login tests restart the engine or respawn the panel, to tell what was stored from what was
 * only held in memory.
 */
#include "backend/Player.h"
#include "hub/LoginManager.h"
#include "hub/LoginMenuManager.h"
#include "hub/NetworkManager.h"
#include "platform/SecretStore.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using PlayerHub = EngineFixture;

constexpr int largestCount = std::numeric_limits<int>::max();

TEST_F(PlayerHub, ARebuildKeepsTheStakeAndSaturatesTheCoins) {
    // More than an int holds (2,147,483,647), so the profile's coins must stop at that limit
    // instead of wrapping round.
    Player::PlayerData().currentGold = 5'000'000'000;
    NetworkManager::SetMainPlayerImage("", 0);
    EXPECT_TRUE(NetworkManager::mainPlayer->image);
    NetworkManager::mainPlayer->prize = 1000;
    start(NetworkManager::SetMainPlayerImage({}, "", 3, true, false));

    PlayerProfile& profile = *NetworkManager::mainPlayer;
    EXPECT_EQ(std::tuple(profile.prize, profile.theme, profile.coins), std::tuple(1000, 3, largestCount));
    EXPECT_EQ(NetworkManager::social().GetMainPlayerCoins(), largestCount);
    // The balance does not fall below the stake: 999 is asked for, the prize is 1000, and 1000
    // remains.
    profile.UpdateCoins(999);
    EXPECT_EQ(profile.coins, 1000);
}

TEST_F(PlayerHub, BuildsTakeTurnsAndOneThatIsCutOffDoesNotBlockTheNext) {
    const RoutineHandle first = start(NetworkManager::LoadMainPlayer({}));
    start(NetworkManager::SetMainPlayerImage({}, "", 4, false, false));
    // The second build waits for the first, which has not finished, so there is no profile yet.
    // Once the first is stopped, the second completes within two frames, and its theme 4 shows
    // whose profile it is.
    EXPECT_EQ(NetworkManager::mainPlayer, nullptr);
    first.stop();
    runFrames(2);
    ASSERT_NE(NetworkManager::mainPlayer, nullptr);
    EXPECT_EQ(NetworkManager::mainPlayer->theme, 4);
}

TEST_F(PlayerHub, TheImitatedLoginIsRememberedButSignsNobodyIn) {
    int successes = 0;
    listen(NetworkManager::social().OnLogin,
           [&](LoginedState state) { successes += state == LoginedState::Successful; });
    NetworkManager::Login("", "");
    NetworkManager::Disable();
    NetworkManager::Login("", "");
    // Only the login before Disable counts; the one after it announces no success.
    EXPECT_EQ(successes, 1);
    EXPECT_TRUE(NetworkManager::isNetworkEngineNull());
    restartEngine();
    EXPECT_TRUE(LoginManager::logined());
    EXPECT_EQ(Player::PlayerData().playerServerId, "");
}

TEST_F(PlayerHub, TheLoginPanelRemembersThePasswordAsASecretOnly) {
    auto& panel = spawn<LoginMenuManager>();
    ui::Field("socialLogin.email").setText("ann@example.org");
    ui::Field("socialLogin.password").setText("hunter22");
    NetworkManager::Login("ann@example.org", "hunter22");
    EXPECT_EQ(platform::secrets().read("PlayerPassword"), "hunter22");
    EXPECT_EQ(DataManager::GetString("PlayerPassword"), "");

    // The first panel has to be gone before the next is spawned, so that the fields below are
    // filled from what was stored.
    panel.destroy();
    runFrames();
    spawn<LoginMenuManager>();
    EXPECT_EQ(ui::Field("socialLogin.email").text(), "ann@example.org");
    // The field shows a fixed word, not the remembered secret.
    EXPECT_EQ(ui::Field("socialLogin.password").text(), "Password");
}

} // namespace
} // namespace korvi::test
