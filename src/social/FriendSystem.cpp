/*
 * Sends each operation of the friends service as a web request and reports the answer as an event
 * or, while the friends are being fetched, through a callback. Every request goes through send and
 * belongs to the session owner, so that replacing the owner in ForgetPlayer drops what was under
 * way for the previous player. Friends follows the answers: it changes when a reply reports
 * success, before listeners are told. Accepting a challenge is the one operation that first waits
 * for the room service.
 */
#include "social/FriendSystem.h"

#include "backend/ApiReply.h"
#include "backend/GameManager.h"
#include "engine/core/Settings.h"
#include "hub/PunCallbacks.h"
#include "platform/RoomClient.h"

#include <QUrl>

namespace korvi {
namespace {

struct FriendDataRequest {
    QString friendId;
    KORVI_FIELDS(friendId)
};

struct SearchInfo {
    QString search;
    KORVI_FIELDS(search)
};

struct ChallengeInfo {
    QString friendId;
    int themeIndex = 0;
    KORVI_FIELDS(friendId, themeIndex)
};

struct FriendChallengeInfo {
    QString challengerId;
    int cloudRegion = 0;
    KORVI_FIELDS(challengerId, cloudRegion)
};

using AddFriendCallback = ApiReply<ChallengeFriendData>;
using DeleteFriendCallback = ResponseBody;
using SearchFriendResults = ApiReply<std::vector<FriendData>>;
using ChallengeFriendListResponse = ApiReply<std::vector<ChallengeData>>;
using AcceptChallengeCallback = ApiReply<RoomData>;

/// Hands `onReply` the reply, and whether one could be read; without one, `status` is false.
template <class Reply, class Function>
void send(Owner& owner, const char* method, const QString& url, const QString& body, Function onReply) {
    // A failed request and an unreadable text both end as a default Reply with false as the second
    // argument, so onReply runs for them too and the loading state of a listener can end.
    const auto read = [onReply](bool ok, const QString& text) {
        const auto reply = ok ? parseRecord<Reply>(text) : std::nullopt;
        // The reply lives only until onReply returns. Pointers into it, such as those from
        // payloadOf, must not be kept.
        onReply(reply.value_or(Reply{}), reply.has_value());
    };
    WebService::Instance()->SendRequest(url, body, owner.bind(read), method);
}

/// Null unless the reply reports success and holds its payload.
template <class Payload>
const Payload* payloadOf(const ApiReply<Payload>& reply) {
    // Also null for a reply that reports success without data. SearchUser therefore passes on `ok`
    // separately, to tell a reply without hits from a request that failed.
    return reply.status && reply.data ? &*reply.data : nullptr;
}

} // namespace

FriendSystem::FriendSystem() : serverUrl(KorviPool::Pool::GameManager::MATCH_SERVER_URL()) {}

void FriendSystem::onCreate() {
    // Without the claim, the object does not listen either, so it keeps no accepted rooms of its
    // own.
    if (!claimInstance()) return;
    object().keepAcrossScenes();
    listen(FirebaseHandler::onMessageReceived, &FriendSystem::keepAcceptedRoom);
}

void FriendSystem::ForgetPlayer() {
    // Comes before the clearing: a late reply of the old session could otherwise put ids back into
    // the emptied Friends.
    session = std::make_unique<Owner>();
    Friends.clear();
    acceptedRooms.clear();
    onAcceptedRoomsChanged.raise();
}

void FriendSystem::AddFriend(const QString& friendId) {
    send<AddFriendCallback>(*session, "POST", AddFriendUrl(), recordText(FriendDataRequest{friendId}),
                            [this, friendId](const auto& reply, bool) {
                                // The check keeps each id in the list once, which is why a single
                                // removeOne is enough in RemoveFriend.
                                if (reply.status && !Friends.contains(friendId)) Friends.append(friendId);
                                onAddFriend.raise(reply.status);
                            });
}

void FriendSystem::RemoveFriend(const QString& friendId) {
    // The id becomes part of the path, so it is encoded: "a/b" is sent as "a%2Fb" and stays one
    // segment.
    send<DeleteFriendCallback>(*session, "DELETE", RemoveFriendUrl() + '/' + QUrl::toPercentEncoding(friendId), {},
                               [this, friendId](const auto& reply, bool) {
                                   if (reply.status) Friends.removeOne(friendId);
                                   onRemoveFriend.raise(reply.status);
                               });
}

void FriendSystem::SearchUser(const QString& query) {
    send<SearchFriendResults>(*session, "POST", SearchUserUrl(), recordText(SearchInfo{query}),
                              [this](const auto& reply, bool ok) { onSearchUser.raise(ok, payloadOf(reply)); });
}

void FriendSystem::fetchFriends(Callback<const std::vector<FriendData>*> callback) {
    send<SearchFriendResults>(*session, "GET", GetFriendsUrl(), {},
                              [this, callback = std::move(callback)](const auto& reply, bool) {
                                  const std::vector<FriendData>* friends = payloadOf(reply);
                                  // Friends is filled before the callback runs, so whoever handles
                                  // the result can already look ids up in it.
                                  if (friends)
                                      for (const FriendData& listed : *friends)
                                          if (!Friends.contains(listed._id)) Friends.append(listed._id);
                                  callback(friends);
                              });
}

void FriendSystem::GetFriendList() {
    fetchFriends(bind([this](const auto* friends) { onGetFriendsList.raise(friends != nullptr, friends); }));
}

void FriendSystem::InitializeFriendList(Callback<> callBack) {
    fetchFriends(bind([callBack = std::move(callBack)] { callBack(); }));
}

void FriendSystem::GetChallengeList() {
    send<ChallengeFriendListResponse>(*session, "GET", GetChallengeListUrl(), {}, [this](const auto& reply, bool) {
        onGetChallengesList.raise(payloadOf(reply) != nullptr, payloadOf(reply));
    });
}

void FriendSystem::ChallengeFriend(const QString& id, int theme) {
    send<AddFriendCallback>(*session, "POST", ChallengeFriendUrl(), recordText(ChallengeInfo{id, theme}),
                            [this](const auto& reply, bool) {
                                // Unlike payloadOf, this passes the data on even when the status
                                // is false, so that a refusal can still tell the listener that the
                                // friend was first.
                                onChallengeFriend.raise(reply.status, reply.data ? &*reply.data : nullptr);
                            });
}

// Only the wait is replaced. A request that has already been sent belongs to the session and runs
// on.
void FriendSystem::AcceptChallenge(const QString& id) { session->restart(acceptWait, acceptWhenReady(id)); }

// The id is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
Routine FriendSystem::acceptWhenReady(QString id) {
    // The deadline is fixed once, before the wait: begun at 50 with a wait time of 10, it gives up
    // at 60.
    const double giveUpAt = time().now() + setting<double>("online.connectedToServiceWaitTime");
    const auto readyOrLate = [giveUpAt] { return PunCallbacks::IsConnectedAndReady() || time().now() >= giveUpAt; };
    co_await until(readyOrLate);
    // The wait ends for either reason, so readiness is asked again. A service that becomes ready
    // just at the deadline still counts as ready.
    if (!PunCallbacks::IsConnectedAndReady()) { // nothing was sent, so the challenge stays open
        onRoomServiceUnreachable.raise();
        co_return onAcceptChallenge.raise(false, nullptr);
    }
    // Built after the wait, so the region is the one that the connected room service reports.
    const FriendChallengeInfo request{id, platform::roomService().region()};
    send<AcceptChallengeCallback>(*session, "POST", AcceptChallengeUrl(), recordText(request),
                                  [this](const auto& reply, bool) {
                                      const RoomData* room = payloadOf(reply);
                                      onAcceptChallenge.raise(room != nullptr, room);
                                  });
}

void FriendSystem::DeclineChallenge(const QString& id) {
    // Shares its record with the acceptance. No room is entered here, so the region is sent as 0
    // and there is no wait for the room service.
    send<AddFriendCallback>(*session, "POST", DeclineChallengeUrl(), recordText(FriendChallengeInfo{id, 0}),
                            [this](const auto& reply, bool) { onDeclineChallenge.raise(reply.status); });
}

} // namespace korvi
