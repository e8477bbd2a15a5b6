// The computer player who takes a seat for which nobody came.
#include "backend/GameManager.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "hub/DataManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "match/BotInfoDetails.h"
#include "products/ProductCue2D.h"
#include "screens/RandomName.h"
#include "screens/UIManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;

/// The server knows every computer player by this one id.
constexpr const char* computerId = "5ed9e8327432774907beea70";
constexpr const char* firstTimeKey = "FirstTimeGoToPLayWithAIorHotSeat";
constexpr double announcementTime = 1; // seconds
constexpr double introductionTime = 4;

// Draws one element from index first up to the end of the list. The size itself is passed as the
// upper bound, so the draw has to exclude it: with five choices and first 1, the usable indexes
// are 1 to 4. An index outside the list, and so any index into an empty list, makes at() throw.
template <class T>
const T& anyOf(const std::vector<T>& choices, int first = 0) {
    return choices.at(static_cast<std::size_t>(rng().range(first, static_cast<int>(choices.size()))));
}

User madeUpUser(int cue) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a list packed with the game
    const auto records = parseRecord<GameUIController::BotInfoDetailsList>(AppCore::Instance()->botInfotext).value();
    // One record supplies all the statistics, so they fit together; drawing them separately could
    // show more wins than games played.
    const GameUIController::BotInfoDetails& record = anyOf(records.infos);
    // The uptime seeds a separate generator for the name's suffix: an uptime of 12.5 gives the
    // seed 12500.
    Random byUptime(static_cast<std::uint32_t>(time().uptime() * 1000));
    User user;
    user._id = computerId;
    user.name = RandomName().Generate(static_cast<Sex>(rng().range(0, 2)));
    user.userName = user.name + '_' + QString::number(byUptime.range(0, std::numeric_limits<int>::max()));
    user.experience = record.experience;
    user.level = UIManager::GetPlayerLevelFromExp(record.experience);
    user.gamesPlayed = record.gamesPlayed;
    user.gamesWon = record.gamesWon;
    user.winStreak = record.winStreak;
    user.bestWinStreak = record.bestWinStreak;
    user.currentGold = record.currentGold;
    user.totalGold = record.totalGold;
    // The bet is copied from the local player, so both sides of the table show the same stake.
    user.bet = Player::PlayerData().bet;
    user.currentCue = cue;
    user.boughtCues = {cue};
    return user;
}

} // namespace

// A person who becomes ready meanwhile stops this routine.
Routine UIManager::PlayWithAI() {
    co_await seconds(AppCore::Instance()->waitForPlayerToJoinTime);
    seatComputerPlayer();
    announceOpponent();
    co_await seconds(announcementTime);
    RoomJoinEffect(NetworkManager::opponentPlayer);
    co_await seconds(introductionTime);
    // The flag was set before two waits of 1 and 4 seconds. If it has been cleared by then, the
    // network is left untouched and no computer match begins.
    if (!isAIMode) co_return;
    NetworkManager::network().Resset();
    networkGameAdapter->OnGoToPlayWithAI(*NetworkManager::opponentPlayer);
}

void UIManager::seatComputerPlayer() {
    isAIMode = true;
    // Writes 1 only over a stored 0, so another value survives.
    if (DataManager::GetIntData(firstTimeKey) == 0) DataManager::SetIntData(firstTimeKey, 1);
    NetworkManager::mainPlayer->UpdateTheme(curThemeIndex);
    // Drawing starts at 1, so the first picture in the list is not given to a computer player.
    const Texture& face = anyOf(searchOpponentScreen.opponentsAvatars, 1);
    const int cue = rng().range(0, static_cast<int>(productCue2D()->cues.size()));
    OpponentPlayer::SetOpponentAIData(madeUpUser(cue), face);
}

} // namespace korvi
