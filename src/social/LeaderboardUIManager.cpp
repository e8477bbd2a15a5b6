/*
 * Builds the tournament list page by page and decides where the player's own docked row is drawn.
 * A reply is appended to the entries held so far, the list then asks for its rows through
 * OnGetItemByIndex, and makeRow fills them, fetching pictures that are not cached. `currentRank`
 * ties the two views together: it marks the own row in the list and tells OnSliderSliding where to
 * dock. GotoInitialPosition has to come before the first page of a newly opened board, because
 * replies add to what is there.
 */
#include "social/LeaderboardUIManager.h"

#include "backend/GameManager.h"
#include "screens/UIManager.h"
#include "social/LeaderBoardItemScript.h"
#include "social/TournamentHandler.h"

namespace korvi {
namespace {

constexpr int seeMoreRank = -1;
constexpr int placeholderRank = -2;
constexpr int rowsKeptAboveNewEntries = 5;
constexpr float limitsDelay = 0.5f; // seconds

UIManager& menu() { return *KorviPool::Pool::GameManager::Instance()->uiManager; }

} // namespace

void LeaderboardUIManager::onEnable() {
    listen(object().get<TournamentManager>()->OnLeaderBoardRecieved, &LeaderboardUIManager::SetLeaderBoardValues);
    listen(leaderBoardScrollView.onReport, &LeaderboardUIManager::OnSliderSliding);
    for (ui::Rows* rows : {&leaderBoardScrollView, &playerRankObject})
        listen(rows->onAction, [this, rows](int index, const QString& action) { onRowAction(*rows, index, action); });
}

void LeaderboardUIManager::GotoInitialPosition() {
    playerItemTransform.reset();
    ClearLeaderboardData();
    // Rank 0 stands for no known rank: no list index plus one equals it, and no placeholder is
    // added for it.
    currentRank = 0;
    playerRankObject.clear();
    OnSliderSliding();
}

void LeaderboardUIManager::ClearLeaderboardData() {
    allLeaderBoardData.clear();
    leaderBoardScrollView.clear();
    playerItemTransform.reset();
}

void LeaderboardUIManager::SetLeaderBoardValues(bool ok, const LeaderBoard& entries,
                                                const std::optional<LeaderBoardUsers>& own) {
    if (!ok) {
        menu().ToggleLoading(false);
        return menu().ShowHomeScreen();
    }
    if (own) {
        currentRank = own->rank;
        // The index is the rank less one because SetValues adds the one back.
        playerRankObject.setRows({makeRow(*own, currentRank - 1, true, playerRankObject, 0)});
    }
    // The old placeholder has to go before new entries are appended, or it would stay among them
    // and shift the ranks, which are counted from the position.
    std::erase_if(allLeaderBoardData, [](const LeaderBoardUsers& entry) { return entry.rank == placeholderRank; });
    allLeaderBoardData.insert(allLeaderBoardData.end(), entries.begin(), entries.end());
    // Room for the docked own row, which would otherwise cover the last entry.
    if (std::ssize(allLeaderBoardData) < currentRank) allLeaderBoardData.push_back({.rank = placeholderRank});

    const auto count = static_cast<int>(allLeaderBoardData.size());
    leaderBoardScrollView.setSource(count, bind(&LeaderboardUIManager::OnGetItemByIndex));
    // A reply without the own entry is shown as a continuation. If 20 entries bring the list to
    // 40, `first` is 40 - 20 - 5 = 15, five rows above the first new one at index 20. A negative
    // result leaves the scroll position alone.
    const int first = own ? 0 : count - static_cast<int>(entries.size()) - rowsKeptAboveNewEntries;
    if (first >= 0) leaderBoardScrollView.scrollTo(first);

    object().get<TournamentHandler>()->GetTournamentLimits(limitsDelay);
    OnSliderSliding();
}

void LeaderboardUIManager::OnGetItemByIndex(int index, ui::Row& row) {
    const LeaderBoardUsers& entry = allLeaderBoardData.at(static_cast<std::size_t>(index));
    // The own row is found by position, not by user id, so the entries have to be in rank order
    // without gaps.
    const bool players = index + 1 == currentRank;
    if (players)
        playerItemTransform = index;
    else
        ResetPlayerPrefab(index); // a recycled row that showed the player before
    row = makeRow(entry, index, players, leaderBoardScrollView, index);
    row["template"] = entry.rank == seeMoreRank ? "Button_SeeMore" : "LeaderboardEntry";
}

ui::Row LeaderboardUIManager::makeRow(const LeaderBoardUsers& entry, int index, bool isPlayers, ui::Rows& rows,
                                      int rowIndex) {
    LeaderBoardItemScript item;
    item.SetValues(entry, index, isPlayers);
    // With no address the default picture stays; with a cached one the row is complete at once and
    // nothing is fetched.
    if (entry.imageUrl.isEmpty() || HasImage(entry.UserID, [&](const Texture& picture) { item.SetImage(picture); }))
        return item.values;

    const auto onPicture = bind([this, &rows, rowIndex](bool ok, const Texture& picture, const QString& id) {
        if (!ok) return;
        // The picture is cached before the row is looked at, so it is kept even when the row has
        // gone to another user by now.
        SetLeaderboardItemImage(id, picture);
        LeaderBoardItemScript shown{rows.at(rowIndex)};
        // SetMyImage compares ids, so a picture for a user who has left this row changes nothing
        // in it.
        shown.SetMyImage(picture, id);
        rows.update(rowIndex, shown.values);
    });
    menu().GetProfilePic(entry.imageUrl, {}, onPicture, entry.UserID);
    return item.values;
}

void LeaderboardUIManager::OnSliderSliding() {
    const int ownIndex = currentRank - 1;
    // Rank 57 gives index 56, which is not listed while 21 rows are loaded, so the row docks at
    // the bottom. Rank 0 gives -1 and ends there too.
    const bool listed = ownIndex >= 0 && ownIndex < leaderBoardScrollView.count();
    const bool below = !listed || ownIndex > leaderBoardScrollView.reported("botPosition").toDouble();
    // With index 7, a top edge at 7.5 docks the row at the top, and a bottom edge at 6.4 docks it
    // at the bottom.
    const bool above = ownIndex < leaderBoardScrollView.reported("topPosition").toDouble();
    playerRankObject.setExtra("place", below ? "bottom" : above ? "top" : "onItsRow");
}

void LeaderboardUIManager::onRowAction(const ui::Rows& rows, int index, const QString& action) {
    if (action == "seeMore")
        OnSeeMoreClick();
    else
        LeaderBoardItemScript::ShowStats(rows.at(index).value("MyID").toString());
}

void LeaderboardUIManager::ResetPlayerPrefab(int row) {
    if (playerItemTransform == row) playerItemTransform.reset();
}

void LeaderboardUIManager::SetTopPosition(float position) {
    if (topPosition == unknownPosition) topPosition = position;
}

// The reply comes back through OnLeaderBoardRecieved and is appended by SetLeaderBoardValues.
void LeaderboardUIManager::OnSeeMoreClick() { object().get<TournamentHandler>()->GetLeaderBoard(); }

bool LeaderboardUIManager::HasImage(const QString& id, const std::function<void(const Texture&)>& setter) const {
    const Texture picture = AllLeaderBoardDisplayTextures.value(id);
    if (picture) setter(picture);
    return static_cast<bool>(picture);
}

void LeaderboardUIManager::SetLeaderboardItemImage(const QString& id, const Texture& picture) {
    if (!AllLeaderBoardDisplayTextures.contains(id)) AllLeaderBoardDisplayTextures.insert(id, picture);
}

} // namespace korvi
