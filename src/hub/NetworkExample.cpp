/*
 * Acts as a match engine on made-up data. `Connect` merely notes the wanted state, and a later
 * update hands it to the subscribers, so they are not called from inside `Connect`. The lobby has
 * one player per built-in avatar, and choosing one opens a match against the computer through the
 * adapter, which must be set by then.
 */
#include "hub/NetworkExample.h"

#include "backend/Player.h"
#include "hub/LoginManager.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "hub/SocialEngine.h"

#include <QFileInfo>

namespace korvi {
namespace {

constexpr int leastCoins = 30;
constexpr int coinLimit = 10'000;
constexpr int prizeLimit = 999;
constexpr int fallbackPrize = 500;
constexpr int stateCount = static_cast<int>(PlayerState::Playing) + 1;

bool oneTimeIn(int times) { return rng().range(0, times) == 0; }

/// The featured player is always there to be played, for all that the main player has.
PlayerProfileDataInfo madeUpPlayer(int index, const Texture& avatar, bool isFeatured) {
    const bool isLoggedIn = LoginManager::logined() || LoginManager::loginedFacebook();
    const int ownCoins = NetworkManager::social().GetMainPlayerCoins();
    PlayerProfileDataInfo info;
    info.id = QString::number(index);
    info.image = avatar;
    info.userName = info.imageName = QFileInfo(avatar.url()).baseName();
    info.coins = rng().range(leastCoins, coinLimit);
    info.cue = Player::PlayerData().currentCue;
    info.levelxp = Player::PlayerData().xpLevel();
    // The featured player's prize equals the main player's coins, so 120 coins give 120, and no
    // coins give 500.
    info.prize = !isFeatured ? rng().range(leastCoins, prizeLimit) : ownCoins != 0 ? ownCoins : fallbackPrize;
    // About one ordinary player in five gets a random state; the others and the featured one keep
    // the default.
    if (!isFeatured && oneTimeIn(5)) info.state = static_cast<PlayerState>(rng().range(0, stateCount));
    info.isFriend = isLoggedIn && (isFeatured || !oneTimeIn(3));
    return info;
}

} // namespace

void NetworkExample::Connect(int) {
    oldState = NetworkState::Connected;
    Log::error("3");
}

void NetworkExample::onUpdate() {
    NetworkManager::network().SendRemoteMessage("SetTime", {0, 0.0f});
    // Raises the event once per difference. It also undoes a `LostConnection` set by the base
    // class, since the noted state is put back at the next update.
    if (state != oldState) CallNetworkState(oldState);
}

void NetworkExample::OnGoToPLayWithPlayer(const PlayerProfilePtr& player) {
    Log::warning("OnGoToPLayWithPlayer " + player->userName);
    // The turn is drawn before the next call, because that one opens the table.
    adapter->SetTurn(rng().range(0, 2));
    adapter->OnGoToPlayWithAI(NetworkGameAdapter::Contestant::of(*player));
}

std::optional<PlayerProfiles> NetworkExample::LoadPlayers() {
    const std::vector<Texture> avatars = NetworkManager::defaultAvatars();
    // Drawn once before the loop, so that a single player of the list is featured.
    const int featured = rng().range(0, static_cast<int>(avatars.size()));
    PlayerProfiles players;
    for (int index = 0; const Texture& avatar : avatars) {
        players.push_back(std::make_shared<PlayerProfile>(madeUpPlayer(index, avatar, index == featured)));
        ++index;
    }
    return players;
}

} // namespace korvi
