/*
 * Runs the friends and search screens: a tap shows the loading popup and starts a request in
 * FriendSystem, whose event later hides the popup and updates the lists. A list reply is merged
 * into the rows already there: rows it no longer names go, known ones are refreshed and new ones
 * are appended. The remove mode changes what the rows offer and is left before a list is fetched
 * again. FriendSystem must exist by the time the screen is enabled, because onEnable uses its
 * instance unchecked.
 */
#include "social/FriendUiManager.h"

#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "backend/InternetReachability.h"
#include "engine/ui/Navigator.h"
#include "screens/UIManager.h"
#include "social/FriendSystem.h"

namespace korvi {
namespace {

template <class Record>
void dropUnlisted(FriendList& list, const std::vector<Record>& listed) {
    // ChallengeData inherits _id from FriendData, so one projection serves both kinds of list.
    // With rows A, B and C and a reply naming B and D, only B stays; the caller then appends D.
    list.removeIf([&](const QString& id) { return std::ranges::find(listed, id, &FriendData::_id) == listed.end(); });
}

void complain(const QString& text) {
    KorviPool::Pool::GameManager::Instance()->uiManager->popup.Show("Oops!", text, PopUpType::Ok);
}

} // namespace

void FriendUiManager::onCreate() {
    replaceInstance();
    selectTab(/*challenges=*/false);
    listen(openButton.onClick, &FriendUiManager::ShowFriends);
    listen(friendToggle.onToggled, &FriendUiManager::ShowFriends);
    listen(challengeToggle.onToggled, &FriendUiManager::ShowChallenges);
    listen(removeToggle.onToggled, &FriendUiManager::ToggleRemoveState);
    listen(searchField.onEdited, &FriendUiManager::OnEditSearchFriendList);
    listen(searchButton.onClick, &FriendUiManager::AddFriendSearch);
    listen(addFriendField.onSubmit, &FriendUiManager::AddFriendSearch);
    listen(leaveSearchButton.onClick, &FriendUiManager::OnSearchScreenExit);
    // Tied to the visibility itself, so whatever hides the popup, be it an answer, a change of
    // connection or a change of player, also closes the wait.
    listen(loadingScreen.onVisibleChanged, [this](bool shown) { shown ? loadingWait.open() : loadingWait.close(); });
}

void FriendUiManager::onEnable() {
    FriendSystem& friends = *FriendSystem::Instance();
    listen(friends.onSearchUser, &FriendUiManager::OnSearchUser);
    listen(friends.onAddFriend, &FriendUiManager::OnAddFriend);
    listen(friends.onRemoveFriend, &FriendUiManager::OnRemoveFriend);
    listen(friends.onGetFriendsList, &FriendUiManager::OnGetFriendsList);
    listen(friends.onGetChallengesList, &FriendUiManager::OnGetChallengesList);
    listen(friends.onChallengeFriend, &FriendUiManager::OnChallengeFriend);
    listen(friends.onAcceptChallenge, &FriendUiManager::OnAcceptChallenge);
    listen(friends.onDeclineChallenge, &FriendUiManager::OnDeclineChallenge);
    listen(FirebaseHandler::onMessageReceived, &FriendUiManager::OnFirebaseMessageReceived);
    listen(friends.onAcceptedRoomsChanged, &FriendUiManager::showAcceptedRooms);
    listen(friends.onRoomServiceUnreachable, [] { complain(Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE); });
    // A player who has gone offline is not to be kept behind the loading popup.
    listen(InternetReachability::Instance()->OnConnectionStatusUpdate, [this] { ToggleLoading(false); });
    // Nor one who gives the wait up: each request ends as a lost connection, and its answer takes the popup down.
    listen(ui::Navigator::Instance()->onBackOverOverlay, [this](const QString& overlay) {
        // The event names the overlay concerned; going back over another one must not end these
        // requests.
        if (overlay == loadingScreen.name()) loadingWait.giveUp();
    });
}

void FriendUiManager::ForgetPlayer() {
    for (FriendList* list : {&friendList, &challengeList, &searchList}) list->clear();
    Challenges.clear();
    ToggleLoading(false);
    HidePopup();
}

void FriendUiManager::selectTab(bool challenges) {
    friendToggle.setOn(!challenges);
    friendTab.setVisible(!challenges);
    challengeToggle.setOn(challenges);
    challengeTab.setVisible(challenges);
}

void FriendUiManager::ShowFriends() {
    selectTab(/*challenges=*/false);
    ShowFriendList();
}

void FriendUiManager::ShowChallenges() {
    selectTab(/*challenges=*/true);
    ShowChallengedList();
}

void FriendUiManager::prepareListRequest() {
    // Has to happen before the reply: OnGetFriendsList gives rows their normal states whatever the
    // mode, so a mode still on would not match its rows.
    if (currentRemoveState) ToggleRemoveState();
    searchField.setText({});
    // Applies the emptied filter at once, so that the rows of the coming reply are not hidden by
    // the old text.
    OnEditSearchFriendList();
    ToggleLoading(true);
}

void FriendUiManager::ShowFriendList() {
    prepareListRequest();
    FriendSystem::Instance()->GetFriendList();
}

void FriendUiManager::ShowChallengedList() {
    prepareListRequest();
    FriendSystem::Instance()->GetChallengeList();
}

void FriendUiManager::ToggleRemoveState() {
    using enum FriendUiState;
    // Flipped first, since the toggle and the rows below are set from the new value. Both lists
    // change, whichever tab is showing.
    currentRemoveState = !currentRemoveState;
    removeToggle.setOn(currentRemoveState);
    for (const auto& row : challengeList.rows())
        row->ChangeFriendUiState(currentRemoveState ? DECLINE_CHALLENGE : ACCEPT_CHALLENGE);
    // A challenge row has one normal state to return to, but that of a friend row depends on the
    // player, so friendState works it out again.
    for (const auto& row : friendList.rows())
        row->ChangeFriendUiState(currentRemoveState ? REMOVE_FRIEND : friendState(row->PlayerID, row->isChallenged));
}

void FriendUiManager::OnEditSearchFriendList() {
    for (FriendList* list : {&friendList, &challengeList}) list->setFilter(searchField.text().trimmed());
}

void FriendUiManager::AddFriendSearch() {
    const QString query = addFriendField.text().trimmed();
    // Checked before the popup is shown, because no answer would come to take it down.
    if (query.isEmpty()) return complain("Field cannot be empty");
    ToggleLoading(true);
    FriendSystem::Instance()->SearchUser(query);
}

void FriendUiManager::OnSearchScreenExit() {
    addFriendField.setText({});
    searchList.clear();
}

void FriendUiManager::AddFriend(const QString& id) {
    beginRequest(id);
    FriendSystem::Instance()->AddFriend(id);
}

void FriendUiManager::RemoveFriend(const QString& id) {
    beginRequest(id);
    FriendSystem::Instance()->RemoveFriend(id);
}

void FriendUiManager::beginRequest(const QString& id) {
    ToggleLoading(true);
    // The results of adding and removing carry no id, so OnAddFriend and OnRemoveFriend find their
    // row through this one.
    playerID = id;
}

bool FriendUiManager::finishRequest(bool success) {
    ToggleLoading(false);
    // A later success unlocks the filter again.
    searchField.setEnabled(success);
    return success;
}

void FriendUiManager::OnSearchUser(bool ok, const std::vector<FriendData>* hits) {
    ToggleLoading(false);
    // A failed search leaves the earlier hits in place, while an answered one clears them even if
    // nobody was found.
    if (!ok) return;
    searchList.clear();
    if (!hits) return complain("No users found!!");
    for (const FriendData& hit : *hits) searchList.append(FriendUiState::ADD_FRIEND, hit, *this);
}

void FriendUiManager::OnAddFriend(bool success) {
    FriendInfoUI* hit = searchList.find(playerID);
    // finishRequest stands first so that it runs even without a hit. Leaving the search screen
    // empties searchList, so the hit may be gone when the answer comes; the friend's row is then
    // added by the next friends list.
    if (!finishRequest(success) || !hit) return;
    // The player may already have a row, and find would only ever reach the first of two.
    if (!friendList.find(playerID)) friendList.append(FriendUiState::CHALLENGE_FRIEND, hit->data, *this);
    hit->ChangeFriendUiState(FriendUiState::CHALLENGE_FRIEND);
}

void FriendUiManager::OnRemoveFriend(bool success) {
    // Does not use finishRequest, so a failed removal leaves the filter as it was.
    ToggleLoading(false);
    if (success) friendList.remove(playerID);
}

void FriendUiManager::OnGetFriendsList(bool success, const std::vector<FriendData>* friends) {
    if (!finishRequest(success)) return;
    // The pointer is set whenever success is true. An empty list is a valid answer and removes
    // every row.
    dropUnlisted(friendList, *friends);
    // Known rows keep their places and new ones go to the end, so the order can differ from the
    // reply's: rows A and B with a reply of C, B become B, C.
    for (const FriendData& listed : *friends) {
        if (FriendInfoUI* row = friendList.find(listed._id))
            row->SetFriendUiState(friendState(listed._id, listed.isChallenged), listed, *this);
        else
            friendList.append(friendState(listed._id, listed.isChallenged), listed, *this);
    }
}

void FriendUiManager::OnGetChallengesList(bool success, const std::vector<ChallengeData>* challenges) {
    if (!finishRequest(success)) return;
    dropUnlisted(challengeList, *challenges);
    for (const ChallengeData& challenge : *challenges) {
        // Rows take a FriendData, which has no theme, so the theme is kept here by sender. It is
        // stored before the row is appended or told to redraw, so that it is current by then.
        Challenges[challenge._id] = challenge.themeIndex; // a listed friend may have challenged anew
        if (FriendInfoUI* row = challengeList.find(challenge._id))
            row->onChanged.raise();
        else
            challengeList.append(FriendUiState::ACCEPT_CHALLENGE, challenge, *this);
    }
}

} // namespace korvi
