/*
 * Sends the menu's requests to the backend and turns replies into rooms, topic subscriptions or a
 * logout popup. Every address is built on one base, and the requests go through the shared web
 * service. The listeners set up in onEnable keep the connection flags and the last sign-in record
 * up to date for other code to read. A socket login leads on to the topic list, whose entries are
 * handed to push messaging one by one.
 */
#include "backend/GameManager.h"

#include "backend/Constants.h"
#include "backend/FirebaseHandler.h"
#include "backend/MessageHandler.h"
#include "backend/SignInManager.h"
#include "backend/SocketManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "hub/PunCallbacks.h"
#include "platform/RoomClient.h"
#include "screens/UIManager.h"
#include "social/FriendSystem.h"
#include "social/FriendsRoomManager.h"
#include "social/MessageUIHandler.h"
#include "social/TournamentManager.h"

namespace korvi::KorviPool::Pool {
namespace {

// One entry of the topic reply: it joins or leaves a single push topic.
struct SubscriptionData {
    QString _id;
    /// False leaves the topic.
    bool subscription = false;
    QString topic;

    KORVI_FIELDS(_id, subscription, topic)
};

using SupscriptionCallBack = ApiReply<std::vector<SubscriptionData>>;
using MatchmakingResponse = ApiReply<RoomData>;

QString findMatchURL() { return GameManager::MATCH_SERVER_URL() + Constants::POOL_API_FIND_MATCH_URL; }
QString getUserDetailsURL() { return GameManager::MATCH_SERVER_URL() + Constants::POOL_API_GET_USER_DATA_URL; }
QString tournamentStartMatchURL() {
    return GameManager::MATCH_SERVER_URL() + Constants::POOL_API_START_MATCH_TOURNAMENT;
}
QString GET_SUBSCRIPTIONS() { return GameManager::MATCH_SERVER_URL() + "/v1/admin/getTopic"; }

void get(const QString& url, RequestCallback callback) {
    WebService::Instance()->SendRequest(url, {}, std::move(callback), "GET");
}

// Calls back with a room only when the request succeeded, the text parsed and the record names a
// room. Each failure gives the same empty result, so the caller needs just one check.
void requestRoom(const QString& url, GameManager::MatchCallback callback) {
    get(url, unowned([callback = std::move(callback)](bool ok, const QString& text) {
            const auto reply = ok ? parseRecord<MatchmakingResponse>(text) : std::nullopt;
            // A reply can parse and still hold no room id; such a record must not reach the caller
            // as a match.
            const bool namesRoom = reply && reply->data && !reply->data->roomId.isEmpty();
            callback(namesRoom ? reply->data : std::nullopt);
        }));
}

// A failed or unreadable reply returns early and leaves the subscriptions as they were. Entries
// are applied in the order received, so if a topic is listed twice the later entry is applied
// last.
void applyTopics(bool ok, const QString& text) {
    const auto reply = ok ? parseRecord<SupscriptionCallBack>(text) : std::nullopt;
    if (!reply || !reply->data) return;
    for (const SubscriptionData& entry : *reply->data) {
        Log::info(entry._id);
        FirebaseHandler::SubscribeToTopic(entry.topic, entry.subscription);
    }
}

} // namespace

QString GameManager::MATCH_SERVER_URL() { return Constants::POOL_API_BASE_URL(); }

void GameManager::onCreate() {
    NetworkEngine& network = NetworkManager::network(); // brings the API client too
    // The region is cleared only while no friends' room is held, because a held room still needs
    // the region already set. This runs before the claim, so an instance that fails to claim does
    // it too.
    if (!FriendsRoomManager::roomData) network.cloudRegion = platform::noRegion;
    if (!claimInstance()) return;
    Log::setEnabled(false);
    display().neverSleep = false;
    IsTouchScreen = true;
}

void GameManager::onEnable() {
    // The two connection flags are kept apart because IsConnectedAndReady needs both: the room
    // service alone, without the master server, does not count as ready.
    listen(PunCallbacks::onConnectedToMaster, [this](bool connected) {
        Log::info(QString("Connected to the master server: %1").arg(connected));
        isConnectedToServiceMasterServer = connected;
    });
    listen(PunCallbacks::onConnectedToService, [this](bool connected) {
        Log::info(QString("Connected to the room service: %1").arg(connected));
        isConnectedToService = connected;
    });
    // signInManager must be wired before the component is enabled, and the event must carry a
    // filled reply. Player::FetchUser later takes the cues and the login type from this copy.
    listen(signInManager->onTempPlayerFilled, [this](const SignInCallBack& reply) { TempUser = reply.data->user; });
    listen(signInManager->forSocketLogin, &GameManager::LoginSocket);
    listen(WebService::onRequestInvalid, [this](const QString& type) { OnAPIRequestInvalid(type); });
}

// Until this is set, LoginSocket returns without doing anything.
void GameManager::onStart() { socketManager = SocketManager::Instance(); }

void GameManager::OnSignInUser() {
    constexpr float secondsPerMinute = 60;
    FriendSystem::Instance()->InitializeFriendList();
    if (tournamentManager) tournamentManager->GetAvailableTournaments(TournamentMode::TOURNAMENT_PRO);
    // The setting is in minutes and the fetcher counts in seconds: the default of 30 becomes 1800.
    FirebaseHandler::Instance()->FetchRemoteValuesPeriodically(fetchRemoteValuesTime * secondsPerMinute);
    MessageUIHandler::Instance()->ClearChatsData();
    // Page 1 holds the newest messages. Its arrival also triggers the request for the
    // administrator's id.
    messageHandler->GetChatPage(1);
}

// Without a socket manager the topics are not requested either. The socket client is looked up on
// the manager's own object, so both components must sit together.
void GameManager::LoginSocket(const QString& UserID, const QString& AccessToken) {
    if (!socketManager) return;
    socketManager->LoginPlayer(UserID, AccessToken);
    const Handle<platform::SocketIOClient> socketIO = socketManager->object().get<platform::SocketIOClient>();
    socketIO->CustomConnect(AccessToken);
    GetSubscriptionTopics();
}

void GameManager::GetSubscriptionTopics() { get(GET_SUBSCRIPTIONS(), unowned(applyTopics)); }

// The mode travels as its number, so curGameMode must be set first. ONE_V_ONE with theme 2 appends
// "/1/2"; the overload without a theme appends "/2" for TOURNAMENT.
void GameManager::FindMatch(int theme, MatchCallback callback) {
    requestRoom(findMatchURL() + QString("/%1/%2").arg(static_cast<int>(curGameMode)).arg(theme), std::move(callback));
}

void GameManager::FindMatch(MatchCallback callback) {
    requestRoom(findMatchURL() + QString("/%1").arg(static_cast<int>(curGameMode)), std::move(callback));
}

// The callback gets the raw reply, unlike FindMatch, which parses it first.
void GameManager::StartTournamentMatch(const TournamentMatchInfo& matchInfo, RequestCallback callback) {
    WebService::Instance()->SendRequest(tournamentStartMatchURL(), recordText(matchInfo), std::move(callback), "POST");
}

// The id is percent-encoded because it forms one path segment: "a/b" becomes "a%2Fb" and does not
// add a level to the path.
void GameManager::GetUserDetails(const QString& userId, RequestCallback callback) {
    get(getUserDetailsURL() + '/' + QUrl::toPercentEncoding(userId), std::move(callback));
}

// Picks the message by the type of rejection. A type that matches none of the three shows no popup
// and leaves the session alone.
void GameManager::OnAPIRequestInvalid(const QString& responseType) {
    const QString title = Constants::POPUP_BUY_ITEM_FAILED_TITLE;
    if (responseType == Constants::API_UNAUTHORIZED_TYPE_LOGIN) {
        OnAPIRequestInvalid(title, Constants::POPUP_LOGGED_OUT_MESSAGE_LOGIN, bind([this] {
                                // Only this case goes on to OnInternetRetry after the logout; a
                                // blocked or deleted account is just logged out.
                                uiManager->LogoutGame();
                                uiManager->OnInternetRetry(true);
                            }));
    } else if (responseType == Constants::API_UNAUTHORIZED_TYPE_BLOCKED) {
        OnAPIRequestInvalid(title, Constants::POPUP_LOGGED_OUT_MESSAGE_BLOCKED,
                            uiManager->bind(&UIManager::LogoutGame));
    } else if (responseType == Constants::API_UNAUTHORIZED_TYPE_USER_DELETED) {
        OnAPIRequestInvalid(title, Constants::POPUP_LOGGED_OUT_MESSAGE_DELETED,
                            uiManager->bind(&UIManager::LogoutGame));
    }
}

void GameManager::OnAPIRequestInvalid(const QString& title, const QString& message, Callback<> onOK) {
    uiManager->popup.Show(title, message, PopUpType::Ok, std::move(onOK));
}

} // namespace korvi::KorviPool::Pool
