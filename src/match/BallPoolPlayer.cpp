/*
 * Keeps the seats, the turn and the coins of a match in shared state. Slot 0 is the local player,
 * and lookups skip empty slots. The stake is read through the local player, and coin changes go
 * through one saturating helper. Coins change in memory first, and SaveCoins must be called to
 * hand them on.
 */
#include "match/BallPoolPlayer.h"

#include "backend/Extensions.h"
#include "backend/ProfilePicture.h"
#include "hub/DataManager.h"
#include "hub/NetworkManager.h"
#include "hub/SocialEngine.h"
#include "match/BallPoolGameLogic.h"
#include "physics/Ball.h"

namespace korvi {
namespace {

constexpr int defaultPrize = 20;

/// The slots that hold a player.
std::vector<BallPoolPlayer*> seated() {
    std::vector<BallPoolPlayer*> found;
    for (const auto& player : BallPoolPlayer::players)
        if (player) found.push_back(player.get());
    return found;
}

template <class Condition>
BallPoolPlayer* firstSeated(Condition condition) {
    for (BallPoolPlayer* player : seated())
        if (condition(*player)) return player;
    return nullptr;
}

void pay(BallPoolPlayer& player, std::int64_t amount) {
    // The 64-bit amount widens the sum, so it cannot overflow before it is cut back to the range
    // of an int.
    player.coins = KorviPool::Extensions::SaturateToInt(player.coins + amount);
}

} // namespace

BallPoolPlayer::BallPoolPlayer(int seat, QString playerName, int playerCoins, Texture picture, QString pictureURL,
                               int cueNumber, int xp, int themeIndex)
    : playerId(seat), name(std::move(playerName)), coins(playerCoins), avatar(std::move(picture)),
      avatarURL(std::move(pictureURL)), cue(cueNumber), xpLevel(xp), theme(themeIndex) {
    // Raised while the base is still being built, so a listener must not call OnDeactivate, which
    // is pure virtual, and other virtual calls stop at this class.
    OnPlayerInitialized.raise(*this);
}

BallPoolPlayer* BallPoolPlayer::mainPlayer() { return players.empty() ? nullptr : players[0].get(); }

BallPoolPlayer* BallPoolPlayer::otherPlayer() { return players.size() < 2 ? nullptr : players[1].get(); }

BallPoolPlayer* BallPoolPlayer::currentPlayer() {
    return firstSeated([](const BallPoolPlayer& player) { return player.playerId == turnId; });
}

BallPoolPlayer* BallPoolPlayer::GetWinner() {
    return firstSeated([](const BallPoolPlayer& player) { return player.isWinner; });
}

BallPoolPlayer* BallPoolPlayer::GetLoser() {
    // Until a winner is set nobody is marked, so this gives the first seated player.
    return firstSeated([](const BallPoolPlayer& player) { return !player.isWinner; });
}

void BallPoolPlayer::SetTurn(int newTurnId) {
    turnId = newTurnId;
    // The flags of both seats are settled before the event, so listeners never see two players in
    // turn.
    for (BallPoolPlayer* player : seated()) player->myTurn = player->playerId == turnId;
    OnTurnChanged.raise();
}

// Both seats must be filled, as the log line reads the cue of each. With two slots the turn goes
// from 0 to 1 and then back to 0.
void BallPoolPlayer::ChangeTurn() {
    Log::info(QString("ChangeTurn %1 Main Cue %2 Other %3").arg(turnId).arg(mainPlayer()->cue).arg(otherPlayer()->cue));
    SetTurn(turnId + 1 < std::ssize(players) ? turnId + 1 : 0);
}

void BallPoolPlayer::SetWinner(int winnerId) {
    // An id that matches no seat leaves the match without a winner.
    for (BallPoolPlayer* player : seated()) player->isWinner = player->playerId == winnerId;
}

void BallPoolPlayer::Deactivate() {
    // Listeners go first, so nothing that OnDeactivate does can reach them through these two
    // events.
    OnPlayerInitialized.clear();
    OnTurnChanged.clear();
    for (BallPoolPlayer* player : seated()) {
        player->OnDeactivate();
        player->balls.reset();
        player->isWinner = false;
        player->myTurn = false;
    }
}

int BallPoolPlayer::prize() {
    if (isPracticeMatch) return 0;
    const int stake = mainPlayer() ? mainPlayer()->GetPrize() : 0;
    // A stored stake of 0 counts as unset and becomes 20; only a practice match is really played
    // for 0.
    return stake != 0 ? stake : defaultPrize;
}

void BallPoolPlayer::setPrize(int stake) {
    if (mainPlayer() && stake >= 0) mainPlayer()->SavePrize(stake);
}

void BallPoolPlayer::UpdateCouns(bool startGame) {
    // Read once, so both seats settle the same stake. At 20, a player with 100 coins drops to 80
    // at the start, and a win then brings 120, before the lower limit at the end of the loop.
    const std::int64_t stake = prize();
    for (BallPoolPlayer* player : seated()) {
        if (startGame)
            pay(*player, -stake);
        else if (player->isWinner)
            pay(*player, 2 * stake);
        player->coins = std::max(player->coins, NetworkManager::mainPlayerPrize());
    }
}

void BallPoolPlayer::ReturnMainPlayerCouns() {
    if (mainPlayer()) pay(*mainPlayer(), prize());
}

void BallPoolPlayer::SetMainPlayerWinnerCouns() {
    // Two refunds make twice the stake, the same sum that UpdateCouns pays a winner.
    ReturnMainPlayerCouns();
    ReturnMainPlayerCouns();
}

void BallPoolPlayer::SaveCoins() {
    const PlayerProfilePtr& profile = NetworkManager::mainPlayer;
    if (BallPoolGameLogic::playMode == PlayMode::Replay || !profile || !mainPlayer()) return;
    // Online, the other seat's coins are not stored by this device.
    if (BallPoolGameLogic::playMode == PlayMode::OnLine) return profile->UpdateCoins(mainPlayer()->coins);

    // Offline, the other seat is kept under its own key, such as PlayerCoins1 for seat 1.
    for (const BallPoolPlayer* player : seated())
        if (player != mainPlayer())
            DataManager::SetInt("PlayerCoins" + QString::number(player->playerId), player->coins);
    profile->UpdateCoinsWithoutSave(mainPlayer()->coins);
}

void BallPoolPlayer::SavePrize(int stake) { NetworkManager::social().SaveMainPlayerPrize(stake); }

int BallPoolPlayer::GetPrize() const { return NetworkManager::social().GetMainPlayerPrize(); }

void BallPoolPlayer::SetActiveBalls(const std::vector<Handle<Ball>>& tableBalls) {
    balls = tableBalls;
    // Works on this player's copy of the list, so the caller's list keeps its pocketed balls.
    std::erase_if(*balls, [](const Handle<Ball>& ball) { return ball->inPocket(); });
}

std::optional<QStringList> BallPoolPlayer::GetActiveBallsIds() const {
    // No list at all differs from an empty one, which means that the balls have all been pocketed.
    if (!balls) return std::nullopt;
    QStringList ids;
    for (const Handle<Ball>& ball : *balls) ids.append(QString::number(ball->id));
    return ids;
}

Routine BallPoolPlayer::DownloadAvatar() {
    return fetchProfilePicture(avatarURL, bind([this](bool fetched, const Texture& picture) {
                                   // The avatar is checked when the picture arrives; one that is
                                   // empty by then stays empty, and a failed fetch keeps the old
                                   // picture.
                                   if (fetched && avatar) avatar = picture;
                               }));
}

} // namespace korvi
