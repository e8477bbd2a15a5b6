#pragma once

#include "backend/FirebaseHandler.h"
#include "backend/RoomData.h"
#include "engine/scene/Component.h"
#include "social/FriendRecords.h"

#include <QStringList>

#include <map>

namespace korvi {

/// The client of the friends service. Kept across scenes. Results come as events, whose pointers are null on
/// failure and last for the call only.
class FriendSystem : public SingleComponent<FriendSystem> {
public:
    FriendSystem();

    QString serverUrl;
    QString addFriendUrl;
    QString removeFriendUrl;
    QString challengeFriendUrl;
    QString acceptChallengeUrl;
    QString declineChallengeUrl;
    QString searchUserUrl;
    QString getFriendsUrl;
    QString getChallengeListUrl;

    Event<bool> onAddFriend;
    Event<bool> onRemoveFriend;
    /// True and null: nobody was found.
    Event<bool, const std::vector<FriendData>*> onSearchUser;
    Event<bool, const std::vector<FriendData>*> onGetFriendsList;
    Event<bool, const std::vector<ChallengeData>*> onGetChallengesList;
    Event<bool, const ChallengeFriendData*> onChallengeFriend;
    Event<bool, const RoomData*> onAcceptChallenge;
    Event<bool> onDeclineChallenge;
    /// An acceptance gave up waiting for the room service; its failure follows.
    Event<> onRoomServiceUnreachable;
    /// A friend has accepted this player's challenge, or that friend's room is no longer offered.
    Event<> onAcceptedRoomsChanged;

    /// The server ids of the signed-in player's friends.
    QStringList Friends;

    QString AddFriendUrl() const { return address(addFriendUrl); }
    QString RemoveFriendUrl() const { return address(removeFriendUrl); }
    QString SearchUserUrl() const { return address(searchUserUrl); }
    QString GetFriendsUrl() const { return address(getFriendsUrl); }
    QString GetChallengeListUrl() const { return address(getChallengeListUrl); }
    QString ChallengeFriendUrl() const { return address(challengeFriendUrl); }
    QString AcceptChallengeUrl() const { return address(acceptChallengeUrl); }
    QString DeclineChallengeUrl() const { return address(declineChallengeUrl); }

    void AddFriend(const QString& friendId);
    void RemoveFriend(const QString& friendId);
    void SearchUser(const QString& query);
    void GetFriendList();
    /// Fills `Friends` without an event, then runs the callback, whatever the result.
    void InitializeFriendList(Callback<> callBack = {});
    void GetChallengeList();
    void ChallengeFriend(const QString& id, int theme);
    /// Waits for the room service first, as long as a search does. Replaces an acceptance that is still waiting.
    void AcceptChallenge(const QString& id);
    void DeclineChallenge(const QString& id);
    /// For when the player changes: empties `Friends` and drops what is under way.
    void ForgetPlayer();

    /// The room of a friend who accepted this player's challenge and may still wait there; null when there is none.
    /// Kept in every scene for as long as the friend waits, so that a missed notice does not lose the match.
    const RoomData* acceptedRoom(const QString& friendId) const;
    /// That room is being joined, or is no longer to be offered.
    void forgetAcceptedRoom(const QString& roomId);

private:
    void onCreate() override;
    QString address(const QString& path) const { return serverUrl + '/' + path; }
    void fetchFriends(Callback<const std::vector<FriendData>*> callback);
    Routine acceptWhenReady(QString id);
    void keepAcceptedRoom(const PushData& data, bool inAppMessage);

    struct AcceptedRoom {
        RoomData room;
        RoutineHandle expiry;
    };
    /// By the friend's id.
    std::map<QString, AcceptedRoom> acceptedRooms;

    /// Owns the requests of one player.
    std::unique_ptr<Owner> session = std::make_unique<Owner>();
    RoutineHandle acceptWait;
};

} // namespace korvi
