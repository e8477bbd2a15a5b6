/*
 * Prepares the seats, stake and mode of a match in the static state of `BallPoolPlayer` and
 * `BallPoolGameLogic`, then opens the table. `OnMainPlayerLoaded` has to come before any match,
 * since it fills the local seat that `setUpMatch` asks for. Computer and hot-seat matches then go
 * straight to the menu's `GoToPlay`, while an online match is handed to the network engine.
 */
#include "hub/OctaroPoolNetworkGameAdapter.h"

#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolGameLogic.h"
#include "match/OctaroPoolPlayer.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

// The values are indices into `BallPoolPlayer::players`, so their order matters: local 0, other 1,
// and a count of 2.
enum Seat { localSeat, otherSeat, seatCount };

void makeSeats() {
    if (BallPoolPlayer::players.empty()) Log::info("<color=green>Ball pool player created</color>");
    BallPoolPlayer::playersCount = seatCount;
    // Resizing keeps players who are already seated; a new place stays null until `seat` fills it.
    BallPoolPlayer::players.resize(seatCount);
}

void seat(Seat place, const NetworkGameAdapter::Contestant& who) {
    BallPoolPlayer::players[place] = std::make_shared<OctaroPoolPlayer>(place, who.name, who.coins, who.avatar,
                                                                        who.avatarURL, who.cue, who.xplevel, who.theme);
}

} // namespace

NetworkGameAdapter::Contestant NetworkGameAdapter::Contestant::of(const PlayerProfile& profile) {
    return {profile.userName, profile.coins,   profile.image, profile.imageURL,
            profile.cue,      profile.levelXp, profile.theme};
}

void OctaroPoolNetworkGameAdapter::SetTurn(int turnId) { BallPoolPlayer::turnId = turnId; }

void OctaroPoolNetworkGameAdapter::OnMainPlayerLoaded(const Contestant& player, int prize) {
    makeSeats();
    seat(localSeat, player);
    BallPoolPlayer::setPrize(prize);
}

void OctaroPoolNetworkGameAdapter::OnUpdateMainPlayerName(const QString& name) {
    if (BallPoolPlayer* player = BallPoolPlayer::mainPlayer()) player->name = name;
}

void OctaroPoolNetworkGameAdapter::OnUpdatePrize(int prize) { BallPoolPlayer::setPrize(prize); }

void OctaroPoolNetworkGameAdapter::GoToReplay() {
    BallPoolGameLogic::playMode = PlayMode::Replay;
    menu_->GoToPlay();
}

void OctaroPoolNetworkGameAdapter::GoToReplayFromSharedData() {
    // Both places must exist even when no main player has been loaded.
    makeSeats();
    GoToReplay();
}

bool OctaroPoolNetworkGameAdapter::setUpMatch(PlayMode mode, const Contestant& opponent) {
    // Checked before anything is changed, so a refusal leaves the previous mode, stake and
    // opponent as they were.
    if (!BallPoolPlayer::mainPlayer() || !NetworkManager::mainPlayer) return false;
    BallPoolPlayer::setPrize(NetworkManager::mainPlayer->prize);
    BallPoolGameLogic::playMode = mode;
    // The seat was filled when the player was loaded, so the coins are copied again from the
    // current profile.
    BallPoolPlayer::mainPlayer()->SetCoins(NetworkManager::mainPlayer->coins);
    seat(otherSeat, opponent);
    return true;
}

void OctaroPoolNetworkGameAdapter::OnGoToPlayWithAI(const Contestant& computer) {
    if (setUpMatch(PlayMode::PlayerAI, computer)) menu_->GoToPlay();
}

void OctaroPoolNetworkGameAdapter::OnGoToPlayHotSeatMode(const Contestant& secondPlayer) {
    if (setUpMatch(PlayMode::HotSeat, secondPlayer)) menu_->GoToPlay();
}

void OctaroPoolNetworkGameAdapter::OnGoToPlayWithAI(const PlayerProfile& computer) {
    if (!setUpMatch(PlayMode::PlayerAI, Contestant::of(computer))) return;
    // The local player takes on the computer's theme. This must follow `setUpMatch`, which makes
    // sure that the local seat is filled.
    BallPoolPlayer::mainPlayer()->SetTheme(computer.theme);
    menu_->GoToPlay();
}

void OctaroPoolNetworkGameAdapter::OnGoToPLayWithPlayer(const PlayerProfilePtr& player) {
    // `player` must not be null. The menu is not opened here, as the engine takes over from this
    // point.
    if (setUpMatch(PlayMode::OnLine, Contestant::of(*player))) NetworkManager::network().OnGoToPLayWithPlayer(player);
}

void OctaroPoolNetworkGameAdapter::RequestForRematch() {
    NetworkManager::network().RequestRematch(NetworkManager::mainPlayer);
}

} // namespace korvi
