#pragma once

#include "backend/GameMode.h"
#include "backend/RoomData.h"
#include "backend/User.h"
#include "backend/WebService.h"

namespace korvi {
class AppleSignInHandler;
class MessageHandler;
class RemoteValuesManager;
class SignInManager;
class SocketManager;
class TournamentManager;
class UIFxManager;
class UIManager;
} // namespace korvi

namespace korvi::KorviPool::Pool {

/// The app core: the menu's services, the mode of the next match, and the work that follows a sign-in. It ends with
/// the menu scene; its static operations serve the table too.
class GameManager : public SingleComponent<GameManager> {
public:
    // Wired by the scene.
    Handle<SignInManager> signInManager;
    Handle<UIManager> uiManager;
    Handle<UIFxManager> uiFxManager;
    Handle<TournamentManager> tournamentManager;
    Handle<RemoteValuesManager> remoteValuesManager;
    Handle<MessageHandler> messageHandler;
    Handle<AppleSignInHandler> appleSignInHandler;
    /// Analytics events are sent only while it is set.
    bool isLive = false;
    /// A `BotInfoDetailsList` as JSON.
    QString botInfotext;
    float waitForPlayerToJoinTime = 0;    // seconds until a computer player takes the seat
    float connectedToServiceWaitTime = 0; // seconds to wait for the room service
    float fetchRemoteValuesTime = 30;     // minutes

    Handle<SocketManager> socketManager;
    /// The server's record of the last sign-in.
    User TempUser;
    GAME_MODE curGameMode = GAME_MODE::NONE;
    TournamentMode TournamentCurrentMode = TournamentMode::NONE;
    bool isConnectedToServiceMasterServer = false;
    bool isConnectedToService = false;
    bool IsTouchScreen = false;
    bool PlayWithAI = false;
    bool PlayHotseat = false;

    bool IsTournament() const { return curGameMode == GAME_MODE::TOURNAMENT; }
    bool IsConnectedAndReady() const { return isConnectedToService && isConnectedToServiceMasterServer; }

    /// The API base, to which every sender appends its path.
    static QString MATCH_SERVER_URL();

    /// The room is empty after any failure.
    using MatchCallback = Callback<std::optional<RoomData>>;
    void FindMatch(int theme, MatchCallback callback);
    /// For a tournament, which has no choice of theme.
    void FindMatch(MatchCallback callback);
    static void StartTournamentMatch(const TournamentMatchInfo& matchInfo, RequestCallback callback = {});
    /// The reply is a `GetPlayerInfo`.
    static void GetUserDetails(const QString& userId, RequestCallback callback);
    static void GetSubscriptionTopics();

    /// Loads friends, tournaments, remote values and chat for the player who just signed in.
    void OnSignInUser();
    /// Tells the player why the session was rejected; OK logs out.
    void OnAPIRequestInvalid(const QString& responseType);
    void OnAPIRequestInvalid(const QString& title, const QString& message, Callback<> onOK);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void LoginSocket(const QString& UserID, const QString& AccessToken);
};

} // namespace korvi::KorviPool::Pool
