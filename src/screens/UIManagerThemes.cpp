// The choice of a theme, and the matches that are played on this device alone.
#include "art/TableArt.h"
#include "backend/Constants.h"
#include "backend/FirebaseHandler.h"
#include "backend/GameManager.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "engine/ui/Navigator.h"
#include "hub/NetworkGameAdapter.h"
#include "hub/NetworkManager.h"
#include "match/BallPoolPlayer.h"
#include "products/ProductTable2D.h"
#include "screens/UIManager.h"
#include "social/FriendUiManager.h"

namespace korvi {
namespace {

using AppCore = KorviPool::Pool::GameManager;

constexpr int practiceOpponentCue = 1;

/// Makes the opponent one who has no account.
NetworkGameAdapter::Contestant practiceOpponent(const QString& name, const char* picture) {
    User user;
    user.name = name;
    user.currentCue = practiceOpponentCue;
    OpponentPlayer::SetOpponentAIData(user, Texture::asset(picture));
    return NetworkGameAdapter::Contestant::of(*NetworkManager::opponentPlayer);
}

} // namespace

// An empty texture stands for a missing table or an index outside the title list. With three
// titles, 0 to 2 are valid, while -1 and 3 give the empty one.
Texture UIManager::themeTitle(int theme) const {
    if (!productTable2D || theme < 0 || theme >= std::ssize(productTable2D->themeName)) return {};
    return productTable2D->themeName[static_cast<std::size_t>(theme)];
}

void UIManager::UpdateThemeUI() {
    QList<ui::Row> pages;
    for (const auto& [theme, stake] : themeDetail)
        pages.append({{"prizeText", QString::number(stake.prize)},
                      {"feeText", QString::number(stake.fee)},
                      {"title", QVariant::fromValue(themeTitle(theme))},
                      {"preview", QVariant::fromValue(themePreview(theme))}});
    themeSelectionUI.themeDetails.setRows(pages);
    // Selecting the current theme again restores the scroll position and the arrow buttons once
    // the rows have been replaced.
    OnScrollPageChanged(currentSelectedTheme);
}

// An unknown page is ignored and the previous selection kept. The arrows follow the neighbouring
// keys: with themes 0, 1 and 2, page 0 disables previous and enables next, and page 2 does the
// reverse.
void UIManager::OnScrollPageChanged(int page) {
    if (!themeDetail.contains(page)) return;
    currentSelectedTheme = page;
    themeSelectionUI.scrollSnap.setValue(static_cast<float>(page));
    themeSelectionUI.previous.setEnabled(themeDetail.contains(page - 1));
    themeSelectionUI.next.setEnabled(themeDetail.contains(page + 1));
}

void UIManager::OneOnOne() {
    ui::navigate(Constants::SHOW_THEMES_GE);
    AppCore::Instance()->curGameMode = GAME_MODE::ONE_V_ONE;
    // SelectTheme branches on this flag. Left set from an earlier challenge, it would send the
    // chosen theme to a friend instead of starting matchmaking.
    isChallengingFriend = false;
    FirebaseHandler::LogEvent(Constants::EVENT_ONE_VS_ONE_CLICKED);
}

void UIManager::OnPlayWithFriends() {
    FirebaseHandler::LogEvent(Constants::EVENT_ONE_VS_ONE_CLICKED);
    AppCore::Instance()->curGameMode = GAME_MODE::PLAY_WITH_FRIENDS;
}

void UIManager::OnChallengeFriend() {
    ui::navigate(Constants::SHOW_THEMES_FOR_CHALLENGE_GE);
    isChallengingFriend = true;
}

void UIManager::SelectTheme() {
    // Initialization is tested first, so the coin popup cannot appear before the network manager
    // is ready. Both the match and the challenge route need enough coins.
    if (!NetworkManager::initialized || !checkCoinsFor(currentSelectedTheme)) return;
    if (!isChallengingFriend) return GetMatch();
    friendUiManager->OnSelectChallengeTheme(currentSelectedTheme);
    ui::navigate("themes.back");
}

// The theme must be a key of themeDetail, since at() throws for a missing one. Holding exactly the
// fee is enough: 500 coins pay a fee of 500, while 499 bring up the popup with the offer of an
// advertisement.
bool UIManager::checkCoinsFor(int theme) {
    if (Player::PlayerData().currentGold >= themeDetail.at(theme).fee) return true;
    popup.Show("Oops!", Constants::POPUP_NOT_ENOUGH_GOLD_THEME_MESSAGE, PopUpType::OkCancel,
               bind(&UIManager::ShowRewardedAd), {}, "Watch Ads");
    return false;
}

// Common groundwork for the computer, two-player and replay modes. Each caller runs it before
// handing over to networkGameAdapter, so that the practice flag, the theme and the cleared modes
// are in place when play begins.
void UIManager::preparePracticeMatch() {
    CancelMatchmaking();
    AppCore::Instance()->curGameMode = GAME_MODE::NONE;
    AppCore::Instance()->TournamentCurrentMode = TournamentMode::NONE;
    BallPoolPlayer::isPracticeMatch = true;
    curThemeIndex = currentSelectedTheme;
    const PlayerData& player = Player::PlayerData();
    start(NetworkManager::SetMainPlayerImage(player.playerTexture ? player.playerTexture : defaultProfilePic,
                                             ownPictureAddress(), curThemeIndex, false, false));
    // An empty name is replaced only for the match; the stored player record stays unnamed.
    if (player.playerName.isEmpty()) networkGameAdapter->OnUpdateMainPlayerName("Guest");
    UpdatePrize(0, false, false);
}

void UIManager::playAgainstComputer() {
    preparePracticeMatch();
    networkGameAdapter->OnGoToPlayWithAI(practiceOpponent("Computer", "images/computerPlayer.svg"));
}

void UIManager::playTwoPlayers() {
    preparePracticeMatch();
    networkGameAdapter->OnGoToPlayHotSeatMode(practiceOpponent("Player 2", "images/avatar.svg"));
}

void UIManager::GoToReplay() {
    // A replay takes the same preparation but creates no practice opponent.
    preparePracticeMatch();
    networkGameAdapter->GoToReplay();
}

} // namespace korvi
