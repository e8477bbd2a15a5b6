/*
 * Tournament limits, timers, the leaderboard and the end-of-tournament results are brought to the
 * screen here. Results pass through the endReawrdScreen queue, so that several arriving together
 * are shown one after another, each dismissed by the claim button. isFirstValueDeque is true while
 * a result is on view and decides whether a new one is shown at once or waits. Each result also
 * triggers a coin refresh from the server, which updates the stored player and the views.
 */
#include "backend/CoinBook.h"
#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkManager.h"
#include "platform/Preferences.h"
#include "screens/UIManager.h"
#include "social/FriendSystem.h"
#include "social/FriendsRoomManager.h"
#include "social/TournamentManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;

// Also the index of the background used for ranks without a medal, so rankBGImages needs at least
// four entries.
constexpr int medalCount = 3;

} // namespace

void UIManager::listenToTournaments() {
    listen(AppCore::Instance()->tournamentManager->onGetTournamentLimits, &UIManager::OnGetTournamentLimits);
    listen(tournamentEndScreenUI.claimOkButton.onClick, &UIManager::claimReward);

    FriendSystem& friends = *FriendSystem::Instance();
    listen(friends.onAddFriend, &UIManager::OnAddFriend);
    listen(friends.onRemoveFriend, &UIManager::OnRemoverFriend);
    // Builds a click handler from a FriendSystem method. The handler reads leaderboardPlayerId
    // when the button is pressed, not when it is registered, so it acts on the player viewed at
    // that time.
    const auto askFriends = [this](void (FriendSystem::*request)(const QString&)) {
        return [this, request] {
            ToggleLoading(true, true);
            (*FriendSystem::Instance().*request)(leaderboardPlayerId);
        };
    };
    listen(leaderboardPlayerViewInfoUI.addFriendButton.onClick, askFriends(&FriendSystem::AddFriend));
    listen(leaderboardPlayerViewInfoUI.removeFriendButton.onClick, askFriends(&FriendSystem::RemoveFriend));
}

void UIManager::UpdateTournamentButton(bool isActive) {
    mainScreenUI.timer.setVisible(isActive);
    mainScreenUI.tournamentButton.setEnabled(isActive);
}

// The main screen follows the TOURNAMENT_PRO countdown whatever mode is selected, while the detail
// screens take only ticks of the current mode. Without that test, timers of several tournaments
// would overwrite each other's text.
void UIManager::UpdateTournamentTimer(const QString& timeRemaining, TournamentMode mode) {
    if (mode == TournamentMode::TOURNAMENT_PRO) mainScreenUI.tournamentTimer.setText("Ends in : " + timeRemaining);
    if (mode != AppCore::Instance()->TournamentCurrentMode) return;
    tournamentEnterInfoUI.tournamentInfoHandler.EndTime.setText(timeRemaining);
    tournamentInfoUI.leaderboardTimer.setText(timeRemaining);
}

void UIManager::ChangeStateofEntertouranmentBtn(bool isTrue) {
    tournamentEnterInfoUI.tournamentInfoHandler.ChangeStateofEntertouranmentBtn(isTrue);
}

// The entry screen stays closed while a result is on view or still queued, so that it does not
// cover one.
void UIManager::EnableEnterTournamentUI() {
    if (endReawrdScreen.empty() && !tournamentEndScreenUI.tournamentEndScreen.visible())
        ui::navigate(Constants::ENTER_TOURNAMENT_GE);
}

void UIManager::FillTournamentInfo(const GetTournamentData& tournament) {
    tournamentEnterInfoUI.tournamentInfoHandler.SetData(tournament);
    const TopPrizes prizes(tournament);
    tournamentInfoUI.FirstPrice.setText(QString::number(prizes.byRank[0]));
    tournamentInfoUI.SecondPrice.setText(QString::number(prizes.byRank[1]));
    tournamentInfoUI.ThirdPrice.setText(QString::number(prizes.byRank[2]));
    tournamentInfoUI.TotalPricePool.setText(prizes.poolText());
}

void UIManager::OnGetTournamentLimits(const TournamentLimitsData& limits) {
    ToggleLoading(false);
    ui::Button& play = tournamentInfoUI.playTournamentMatchButton;
    // Game limits are applied to TOURNAMENT_PRO alone; in other modes the play button is simply
    // enabled.
    if (AppCore::Instance()->TournamentCurrentMode != TournamentMode::TOURNAMENT_PRO) return play.setEnabled(true);
    tournamentInfoUI.totalTournamentGamesLeft.setText(
        QString("%1/%2").arg(limits.gamesLimitCount).arg(limits.totalGamesCanPlay));
    tournamentInfoUI.perDayLimitTMP.setText(QString::number(limits.gamesPlayableToday));
    // With a total of zero or less the button keeps its present state. Otherwise only a daily
    // count of exactly 0 disables it.
    if (limits.totalGamesCanPlay > 0) play.setEnabled(limits.gamesPlayableToday != 0);
}

void UIManager::TournamentStartMatchClicked() { GetMatch(); }

void UIManager::ShowTournamentFailure() {
    ToggleLoading(false);
    popup.Show(Constants::POPUP_BUY_ITEM_FAILED_TITLE, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE, PopUpType::Ok);
}

void UIManager::ShowLeaderboardScreen() { ui::navigate(Constants::SHOW_LEADERBOARD_SCREEN_GE); }

Routine UIManager::LoadLeaderboardCoroutine() {
    ToggleLoading(true);
    const Handle<TournamentManager> tournaments = AppCore::Instance()->tournamentManager;
    // Either a tournament id or a finished availability check ends the wait. The second condition
    // is needed because without a tournament the id stays empty and the loading view would never
    // go away.
    co_await until(
        [&] { return !tournaments->CurrentTournamentId().isEmpty() || tournaments->availabilityAnswered(); });
    // Cleared on both outcomes, so that the next sign-in does not open the leaderboard again.
    FriendsRoomManager::openTournamentLeaderboard = false;
    if (tournaments->CurrentTournamentId().isEmpty()) {
        ToggleLoading(false);
        ShowHomeScreen();
    } else {
        tournaments->GotoLeaderboardScreen(static_cast<int>(TournamentMode::TOURNAMENT_PRO));
    }
}

// Of two results arriving together, the first finds the flag false and is shown, leaving the queue
// empty, and the second only joins the queue. The first click on the claim button shows the
// second, and the next click finds nothing left and resets the flag.
void UIManager::ShowTournamentEndReawrdScreenInQueue(const LeaderBoardUsers& result, TournamentMode mode) {
    refreshCoinsFromServer();
    endReawrdScreen.emplace_back(result, mode);
    if (!std::exchange(isFirstValueDeque, true)) showNextReward();
}

void UIManager::refreshCoinsFromServer() {
    AppCore::GetUserDetails(Player::PlayerData().playerServerId, bind([this](bool ok, const QString& text) {
                                if (const auto user = replyData<User>(ok, text)) adoptCoins(*user);
                            }));
}

void UIManager::adoptCoins(const User& user) {
    PlayerData& player = Player::PlayerData();
    // The reply comes later, and the account may have changed in between. Coins that belong to
    // another id are dropped.
    if (user._id != player.playerServerId) return;
    player.currentGold = CoinBook::coinsOf(user);
    player.totalGold = user.totalGold;
    if (NetworkManager::mainPlayer) NetworkManager::mainPlayer->UpdateCoins(player.currentGold);
    UpdatePlayerData(player);
}

// The queue must not be empty. The binding copies the entry, which keeps the result valid after
// pop_front.
void UIManager::showNextReward() {
    const auto [result, mode] = endReawrdScreen.front();
    endReawrdScreen.pop_front();
    ShowTournamentEndReawrdScreen(result, mode);
}

void UIManager::ShowTournamentEndReawrdScreen(const LeaderBoardUsers& result, TournamentMode) {
    TournamentEndScreenUI& screen = tournamentEndScreenUI;
    // Rank 2 uses background 1 and shows no number, rank 7 uses background 3 with "7", and rank 0
    // uses background 3 with "--".
    const bool hasMedal = result.rank >= 1 && result.rank <= medalCount;
    screen.playerName.setText(Player::PlayerData().playerName);
    screen.playerImage.setTexture(playerInfoBarUI.playerPhoto.texture());
    screen.playerPoints.setText(QString::number(result.points));
    screen.playerRankImage.setTexture(
        screen.rankBGImages[static_cast<std::size_t>(hasMedal ? result.rank - 1 : medalCount)]);
    screen.playerRank.setText(hasMedal ? "" : result.rank > 0 ? QString::number(result.rank) : "--");
    screen.playerWinnings.setText("$" + QString::number(result.reward));
    screen.claimButtonText.setText("OK");
    screen.claimOkButton.setEnabled(true);
    screen.tournamentEndScreen.show();
}

void UIManager::HideTournamentEndScreen() { tournamentEndScreenUI.tournamentEndScreen.hide(); }

void UIManager::claimReward() {
    platform::preferences().remove(Constants::ENTERED_TOURNAMENT_PREF);
    platform::preferences().save();
    HideTournamentEndScreen();
    // Taken before showNextReward removes an entry; read afterwards, the last queued result would
    // count as nothing on view. The hiding above also comes first, or it would close the result
    // just opened.
    isFirstValueDeque = !endReawrdScreen.empty();
    if (isFirstValueDeque) showNextReward();
    if (!mainScreenUI.mainScreenView.visible()) ShowHomeScreen();
}

} // namespace korvi
