/*
 * Fills the values of one leaderboard row and opens the player card behind it. A row starts with
 * the default picture, and SetMyImage replaces it later if the row's stored user id still matches.
 * ShowStats clears the card before asking for the details, so the previous opponent is not seen
 * while the reply is on its way.
 */
#include "social/LeaderBoardItemScript.h"

#include "backend/Extensions.h"
#include "backend/GameManager.h"
#include "backend/Player.h"
#include "screens/UIManager.h"

namespace korvi {

void LeaderBoardItemScript::SetValues(const LeaderBoardUsers& entry, int index, bool IsPlayers) {
    values["isPlayers"] = IsPlayers;
    values["MyID"] = entry.UserID;
    values["UserNameTMP"] = entry.userName;
    values["PointsTMP"] = KorviPool::Extensions::ToStringGrouped(entry.points);
    SetImage(GetDefaultProfilePic());
    SetRank(index + 1);
}

void LeaderBoardItemScript::SetValues(const LeaderBoardUsers& entry, int index, int lastIndex) {
    // With `lastIndex` 20 and an own entry of rank 57 at index 20, the index passed on is 56 and
    // the row shows 57. A rank of 0 or less falls back to the position in the list.
    const bool ownAtTheEnd = index == lastIndex && entry.UserID == Player::PlayerData().playerServerId;
    SetValues(entry, ownAtTheEnd && entry.rank > 0 ? entry.rank - 1 : index, ownAtTheEnd);
}

void LeaderBoardItemScript::SetMyImage(const Texture& picture, const QString& id) {
    if (values.value("MyID").toString() == id) SetImage(picture);
}

void LeaderBoardItemScript::SetRank(int rank) {
    const bool hasMedal = rank >= 1 && rank <= 3;
    values["MyRank"] = rank;
    values["RankTMP"] = hasMedal ? QString() : QString::number(rank);
    values["medal"] = hasMedal ? rank : 0;
}

Texture LeaderBoardItemScript::GetDefaultProfilePic() { return UIManager::defaultProfilePic; }

void LeaderBoardItemScript::ShowStats(const QString& userId) {
    if (userId.isEmpty()) return; // the placeholder row
    const Handle<UIManager> menu = KorviPool::Pool::GameManager::Instance()->uiManager;
    menu->ToggleLoading(true, true);
    menu->ResetLeaderboardOpponentProfile();
    KorviPool::Pool::GameManager::GetUserDetails(userId, menu->bind([menu](bool ok, const QString& text) {
        // A reply that failed, cannot be parsed or has no data ends in the same failure display.
        const auto info = ok ? parseRecord<GetPlayerInfo>(text) : std::nullopt;
        if (info && info->data)
            menu->FillLeaderboardOpponentProfile(*info);
        else
            menu->ShowTournamentFailure();
    }));
}

} // namespace korvi
