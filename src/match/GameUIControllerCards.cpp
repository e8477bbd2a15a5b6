/*
 * Handles adding or removing the opponent as a friend, the coin display and the fetching of
 * profile pictures. A tap sends the request through FriendSystem and raises the loading screen;
 * the answer comes back to OnAddFriend or OnRemoveFriend, which onEnable connected, and takes the
 * screen down again.
 */
#include "backend/Extensions.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "backend/ProfilePicture.h"
#include "match/GameUIController.h"
#include "match/HudWidgets.h"
#include "social/FriendSystem.h"

// The players' profile cards and pictures.
namespace korvi {

void GameUIController::connectOpponentCard() {
    listen(widgets->opponentViewInfo.addFriendButton.onClick, [this] {
        FriendSystem::Instance()->AddFriend(OpponentPlayer::opponentPlayerData.playerServerId);
        ToggleLoding(true);
    });
    listen(widgets->opponentViewInfo.removeFriendButton.onClick, [this] {
        FriendSystem::Instance()->RemoveFriend(OpponentPlayer::opponentPlayerData.playerServerId);
        ToggleLoding(true);
    });
}

// On failure the card keeps its old state, but the loading screen must go either way or it would
// stay up.
void GameUIController::OnAddFriend(bool success) {
    if (success) widgets->showFriendship(true);
    ToggleLoding(false);
}

void GameUIController::OnRemoveFriend(bool success) {
    if (success) widgets->showFriendship(false);
    ToggleLoding(false);
}

void GameUIController::UpdateInfoBarUI(bool isMainPlayer) {
    const PlayerData& player = isMainPlayer ? Player::PlayerData() : OpponentPlayer::opponentPlayerData;
    widgets->uIInfoBar.currentCoin.setText(KorviPool::Extensions::ToStringAbb(player.currentGold, true));
}

void GameUIController::GetProfilePic(const QString& url, Callback<bool, Texture> callback1,
                                     Callback<bool, Texture, QString> callback2, const QString& ID) {
    start(FetchProfilePic(url, std::move(callback1), std::move(callback2), ID));
}

Routine GameUIController::FetchProfilePic(QString url, Callback<bool, Texture> callback1,
                                          Callback<bool, Texture, QString> callback2, QString ID) {
    // The callbacks and the ID are moved into the lambda, since the download outlives this call.
    return fetchProfilePicture(std::move(url), bind([callback1 = std::move(callback1), callback2 = std::move(callback2),
                                                     ID = std::move(ID)](bool fetched, const Texture& picture) {
                                   // Both run on failure too, with fetched false, and neither is
                                   // tested for being empty; the ID tells the second whose picture
                                   // has come.
                                   callback1(fetched, picture);
                                   callback2(fetched, picture, ID);
                               }));
}

} // namespace korvi
