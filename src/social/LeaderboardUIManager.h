#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "social/TournamentRecords.h"

namespace korvi {

/// The tournament leaderboard. The player's own row stays in view: it rides on its list row, and sticks to the
/// list's top or bottom edge when that row is scrolled away.
class LeaderboardUIManager : public Component {
public:
    void GotoInitialPosition();
    void ClearLeaderboardData();
    /// Appends a reply's entries.
    void SetLeaderBoardValues(bool ok, const LeaderBoard& entries, const std::optional<LeaderBoardUsers>& own);
    void OnSliderSliding();
    void OnSeeMoreClick();

    /// Hands the user's cached picture, if there is one, to the setter.
    bool HasImage(const QString& id, const std::function<void(const Texture&)>& setter) const;
    /// Keeps a picture that is cached already.
    void SetLeaderboardItemImage(const QString& id, const Texture& picture);
    /// Forgets the list row that shows the player's own entry, when it is that one.
    void ResetPlayerPrefab(int row);
    /// Keeps the first height it is given.
    void SetTopPosition(float position);

private:
    void onEnable() override;
    void OnGetItemByIndex(int index, ui::Row& row);
    /// A picture that is not cached is fetched, and set later if `rows` still shows that user at `rowIndex`.
    ui::Row makeRow(const LeaderBoardUsers& entry, int index, bool isPlayers, ui::Rows& rows, int rowIndex);
    void onRowAction(const ui::Rows& rows, int index, const QString& action);

    int currentRank = 0;
    /// The list row that shows the player's own entry, while one does.
    std::optional<int> playerItemTransform;
    static constexpr float unknownPosition = -1000;
    float topPosition = unknownPosition; // the height of the list's first row when it was first drawn
    QHash<QString, Texture> AllLeaderBoardDisplayTextures;
    LeaderBoard allLeaderBoardData;
    /// Reports "topPosition" and "botPosition": the rows, in fractions, at the list's two edges.
    ui::Rows leaderBoardScrollView{"leaderboard.list"};
    ui::Rows playerRankObject{"leaderboard.own"};
};

} // namespace korvi
