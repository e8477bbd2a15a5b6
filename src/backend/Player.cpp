/*
 * Owns the signed-in player's record, which is created as a guest on first access. A sign-in
 * replaces it and then connects to the room service.
 */
#include "backend/Player.h"

#include "backend/GameManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"

namespace korvi {

PlayerData& Player::PlayerData() { return gameUser ? *gameUser : gameUser.emplace(); }

void Player::FetchUser(const PlayerProfileData& player) {
    // Copied before the reset destroys the record. An empty id, as a guest has, causes no
    // disconnect.
    const QString previousId = PlayerData().playerServerId;
    const User& account = KorviPool::Pool::GameManager::Instance()->TempUser;
    korvi::PlayerData record(player);
    record.currentCue = account.currentCue;
    record.boughtCues = account.boughtCues;
    record.signInType = SignIn{account.loginType};
    // record is already a full copy, so clearing gameUser cannot affect it.
    ResetPlayer();
    gameUser = record;

    // The room service knows a connection by the account that opened it.
    if (!previousId.isEmpty() && previousId != record.playerServerId) NetworkManager::network().Disconnect();
    NetworkManager::network().TryConnect(true);
}

void Player::ResetPlayer() {
    gameUser.reset();
    PlayerTexture = {};
    oldImageString.clear();
}

} // namespace korvi
