/*
 * Builds the result report from the local profile and the two players' server ids, which trade
 * places as winner and loser depending on `mainPlayerWon`.
 */
#include "match/MatchEndInfo.h"

#include "backend/GameMode.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "hub/NetworkManager.h"

namespace korvi {

MatchEndInfo MatchEndInfo::ofThisMatch(bool mainPlayerWon, bool byLeaving) {
    const PlayerProfile& profile = *NetworkManager::mainPlayer;
    // The tournament flag is tested first, so it decides when a profile is marked private as well.
    const GAME_MODE mode = profile.isTournament ? GAME_MODE::TOURNAMENT
                           : profile.isPrivate  ? GAME_MODE::PLAY_WITH_FRIENDS
                                                : GAME_MODE::ONE_V_ONE;
    const QString& me = Player::PlayerData().playerServerId;
    const QString& opponent = OpponentPlayer::opponentPlayerData.playerServerId;
    return {profile.theme, static_cast<int>(mode), mainPlayerWon ? me : opponent, mainPlayerWon ? opponent : me,
            byLeaving};
}

} // namespace korvi
