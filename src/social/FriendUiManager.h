#pragma once

#include "backend/FirebaseHandler.h"
#include "platform/Http.h"
#include "screens/NotificationUI.h"
#include "social/FriendList.h"
#include "social/FriendsRoomManager.h"

namespace korvi {

struct FriendPush;

/// The menu's friends screen ("friends") and search screen ("findFriends"), and the road of a challenge.
class FriendUiManager : public SingleComponent<FriendUiManager> {
public:
    /// A friend's Challenge button was tapped: a theme is to be chosen for `OnSelectChallengeTheme`.
    static inline Event<> onChallengeFriend;
    /// A friend room is ready to be joined.
    static inline Event<RoomData> onRecievedGame;
    static inline Event<FriendNotificationData> onAppOpenedThroughNotification;

    /// The player of the last add, remove, challenge, accept or decline.
    QString playerID;
    /// The theme of each listed challenge, by its sender's id.
    QMap<QString, int> Challenges;

    // The lists.
    void ShowFriends();
    /// Switches to the challenges tab and refreshes it.
    void ShowChallenges();
    void ShowFriendList();
    void ShowChallengedList();
    void ToggleRemoveState();
    void OnEditSearchFriendList();
    void AddFriendSearch();
    void OnSearchScreenExit();
    void AddFriend(const QString& id);
    void RemoveFriend(const QString& id);
    void ToggleLoading(bool show) { loadingScreen.setVisible(show); }
    /// For when the player changes: empties the lists and takes the notification down.
    void ForgetPlayer();

    // Challenges.
    void Challenge(const QString& id);
    void OnSelectChallengeTheme(int theme);
    void AcceptChallenge(const QString& id);
    void DeclineChallenge(const QString& id);
    /// Joins the room of a friend who has accepted this player's challenge and may still be waiting there.
    void PlayAcceptedChallenge(const QString& id);
    /// Compares the player's coins with the fee of theme `bet`; when they fall short, also offers an advertisement.
    void TryAndPlayGame(int bet, const QString& id, const Callback<>& onHaveEnoughCoins,
                        const Callback<>& onNotEnoughCoins = {});
    void ShowNotification(const QString& title, const QString& body, Callback<> okButtonCallback,
                          Callback<> cancelButtonCallback, const QString& okButtonText,
                          const QString& cancelButtonText);
    void HidePopup() { notificationUI.notificationView.hide(); }
    void OnAppOpenedThroughNotification(const FriendNotificationData& notificationData);

private:
    void onCreate() override;
    void onEnable() override;
    void selectTab(bool challenges);
    void prepareListRequest();
    void beginRequest(const QString& id);
    /// Hides the loading popup and locks the filter on failure. Gives `success`.
    bool finishRequest(bool success);

    void OnSearchUser(bool ok, const std::vector<FriendData>* hits);
    void OnAddFriend(bool success);
    void OnRemoveFriend(bool success);
    void OnGetFriendsList(bool success, const std::vector<FriendData>* friends);
    void OnGetChallengesList(bool success, const std::vector<ChallengeData>* challenges);
    void OnChallengeFriend(bool success, const ChallengeFriendData* data);
    void offerCounterChallenge(const ChallengeFriendData& challenge);
    void OnAcceptChallenge(bool success, const RoomData* room);
    void OnDeclineChallenge(bool success);
    void OnFirebaseMessageReceived(const PushData& data, bool inGameMessage);
    void announce(const FriendPush& push);
    FriendUiState friendState(const QString& id, bool isChallenged) const;
    void showAcceptedRooms();

    ui::Button openButton{"home.friends"};
    ui::Button leaveSearchButton{"findFriends.back"};
    ui::Overlay loadingScreen{"friendsLoading"};
    /// Open while the overlay is up: the requests behind it end together, and the back key ends them.
    platform::RequestWait loadingWait;
    ui::Field addFriendField{"findFriends.query"};
    ui::Button searchButton{"findFriends.search"};
    ui::Field searchField{"friends.filter"};
    ui::Toggle friendToggle{"friends.friendsTab"};
    ui::Toggle challengeToggle{"friends.challengesTab"};
    ui::Toggle removeToggle{"friends.removeMode"};
    ui::View friendTab{"friends.friendsPanel"};
    ui::View challengeTab{"friends.challengesPanel"};
    FriendList friendList{"friends.list"};
    FriendList challengeList{"friends.challenges"};
    FriendList searchList{"findFriends.hits"};
    NotificationUI notificationUI{"notification"};
    bool currentRemoveState = false;
};

} // namespace korvi
