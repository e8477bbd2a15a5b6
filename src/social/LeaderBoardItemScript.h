#pragma once

#include "engine/ui/Widgets.h"
#include "social/TournamentRecords.h"

namespace korvi {

/// What one leaderboard row shows.
class LeaderBoardItemScript {
public:
    /// The rank shown is `index` + 1.
    void SetValues(const LeaderBoardUsers& entry, int index, bool IsPlayers);
    /// As above, but the signed-in player's entry at `lastIndex` shows its own rank, wherever it stands.
    void SetValues(const LeaderBoardUsers& entry, int index, int lastIndex);
    void SetPlayerValues(const LeaderBoardUsers& entry, int index, int lastIndex) {
        SetValues(entry, index, lastIndex);
    }
    /// Ranks 1 to 3 show a medal in place of the number.
    void SetRank(int rank);
    void SetImage(const Texture& picture) { values["PlayerProfilePic"] = QVariant::fromValue(picture); }
    /// A picture that arrives late is shown only while the row still shows that user.
    void SetMyImage(const Texture& picture, const QString& id);
    static Texture GetDefaultProfilePic();
    /// Opens the player card of that entry.
    static void ShowStats(const QString& userId);

    ui::Row values;
};

} // namespace korvi
