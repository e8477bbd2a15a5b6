#pragma once

#include "backend/PlayerData.h"
#include "backend/ProfilePicture.h"
#include "backend/RoomData.h"
#include "engine/scene/Component.h"
#include "hub/Room.h"
#include "match/GameInfoUI.h"
#include "platform/Http.h"
#include "screens/AccountWidgets.h"
#include "screens/PlayerViewInfoUI.h"
#include "screens/Popup.h"
#include "screens/SearchWidgets.h"
#include "screens/TournamentWidgets.h"
#include "screens/UIInfoBar.h"

namespace korvi {

struct AdsConditions;
class FriendUiManager;
class NetworkGameAdapter;
class ProductCue2D;
class ProductTable2D;
class StoreHandler;
enum class NetworkState;
enum class ProductKind;
class SignInManager;
struct Data;
struct FriendNotificationData;
template <class Payload>
struct ApiReply;

/// What a table theme costs to enter and pays its winner, in coins.
struct ThemeStake {
    int prize;
    int fee;
};

struct StoreUI {
    ui::View storeUIViewInfo{"store"};
    Handle<StoreHandler> storeHandler;
};

/// The menu scene's screen controller. Each concern has its section here and its own source file.
class UIManager : public Component {
    // ---- The shell: dialogs, overlays, pictures and the player's views ----
public:
    static inline const Texture defaultProfilePic = defaultProfilePicture();
    /// By theme index.
    static inline const std::map<int, ThemeStake> themeDetail{
        {0, {2000, 1000}}, {1, {4000, 2000}}, {2, {6000, 3000}}, {3, {8000, 4000}}, {4, {10000, 5000}}};

    Popup popup{"dialog"};
    Popup popupBig{"bigDialog"};
    MainScreenUI mainScreenUI;
    PlayerInfoBarUI playerInfoBarUI;
    UIInfoBar uIInfoBar{"coinBar"};
    Texture OpponentAvatar;
    /// The name of the table scene.
    QString playScene;
    std::shared_ptr<NetworkGameAdapter> networkGameAdapter;
    Handle<korvi::FriendUiManager> friendUiManager;
    /// The theme of the match being entered.
    int curThemeIndex = 0;
    bool adsIsOpened = false;

    /// Hiding takes down one overlay: the transparent one when it is up, else the opaque one.
    void ToggleLoading(bool show, bool isTransparent = false);
    Routine LodingWaitTime(float duration);
    void ShowHomeScreen();
    /// Calls each callback once, with the square picture or with false; `id` is handed back unchanged.
    void GetProfilePic(const QString& url, Callback<bool, Texture> callback,
                       Callback<bool, Texture, QString> callbackWithId = {}, const QString& id = {});
    /// Refreshes every view of the signed-in player.
    void UpdatePlayerData(const PlayerData& player);
    void RefreshPing();
    static void OnShopClicked();
    static void OnSettingsClicked();

    static int GetPlayerLevelFromExp(int exp) { return PlayerData::GetPlayerLevelFromExp(exp); }
    /// The experience at which the level begins.
    static int GetMaxExperienceFromLevel(int level);
    /// What every experience bar shows, from 0 to 1.
    static float experienceBarValue(int exp);
    static bool isOfflineMode();

    Handle<korvi::FriendUiManager> FriendUiManager() const { return friendUiManager; }
    Handle<korvi::ProductTable2D> ProductTable2D() const { return productTable2D; }
    Handle<ProductCue2D> productCue2D();

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override { RefreshPing(); }
    void onPause(bool paused) override;
    void findProducts();
    void UpdatePlayerInfo(const PlayerData& player);

    /// Open while a loading overlay is up with no dialog over it: the requests behind it end together, and the back key
    /// ends them.
    void followLoading();
    void giveUpLoading(const QString& overlay);

    ui::Overlay loaderScreen{"loading"};
    ui::Overlay loaderScreenTransparent{"loadingTransparent"};
    platform::RequestWait loadingWait;
    RoutineHandle playerAvatarCoroutine;
    Handle<korvi::ProductTable2D> productTable2D;
    Handle<ProductCue2D> _productCue2D;

    // ---- Timed messages ----
public:
    void ShowGameInfo(const QString& message, float duration);
    void ShowGameErrorInfo(const QString& message, float duration);
    void HideGameInfo();
    void HideGameErrorInfo();
    void OnSetGameplayValues(bool isMyCue);

private:
    void showTimed(GameInfoUI& info, RoutineHandle& hiding, const QString& message, float duration);

    GameInfoUI gameInfoUI{"menuInfo"};
    GameInfoUI gameErrorInfoUI{"menuError"};
    RoutineHandle gameInfoCoroutine;
    RoutineHandle gameErrorInfoCoroutine;

    // ---- Signing in, and the first screen ----
public:
    void SignInUser();
    void SocialLogin(SignIn signIn);
    void LoginWithEmail();
    void SignUpWithEmail();
    void ForgotPassword();
    void OnLoginWithEmail();
    void OnSignUpClicked();

    /// Once for each sign-in.
    Event<PlayerData> OnGetPlayerData;

private:
    static SignInManager& signInManager();
    void listenToSignIn();
    void OnTryVerify(bool online);
    void OnVerifySession(bool ok);
    void OnSignInComplete(bool ok, const QString& responseType);
    void OnForgotPassword(bool ok, const QString& reply);
    void OnAppleLogin(bool ok);
    void showFirstScreen();
    /// Back from a table or the shop, the player is signed in already: home comes at the session check's answer, or
    /// after "account.homeWait" seconds without one.
    Routine showReturningPlayer();
    void beginSession();

    ui::View loginScreenView{"login"};
    SignUpScreenUI signUpScreenUI;
    LoginWithEmailScreenUI loginWithEmailScreenUI;
    /// A sign-in has completed, and its first version check has not.
    bool isSigningIn = false;
    RoutineHandle returningPlayer_;
    /// The first screen is up before the session check has answered.
    bool isFirstScreenShown_ = false;

    // ---- The push message that opened the game ----
public:
    void OnAppThroughNotification(const FriendNotificationData& notification);
    void OnNotificationClicked();
    void OpenChallengesScreen();

private:
    void restartNotificationWait();
    Routine NotificationClickCoroutine();

    RoutineHandle notificationClickCoroutine;
    bool isAppOpenedThroughNotification = false;
    std::shared_ptr<FriendNotificationData> friendNotificationData;

    // ---- The player's profile and picture ----
public:
    PlayerViewInfoUI playerViewInfoUI{"profile"};

    void UpdatePlayerProfile(const PlayerData& player);
    /// Takes the coins from the server's record and shows them, once the server has moved them by itself (a prize,
    /// a stake given back), so that the next profile update does not send the count from before.
    void refreshCoinsFromServer();
    /// Picks a picture from the gallery and uploads it.
    void OnProfileClicked();

private:
    void OnGetSocialDetails(const PlayerData& player);
    void showOwnPicture(const Texture& picture);
    void useAccountPicture(const PlayerData& player);
    void usePicture(const Texture& picture);
    Routine adoptGamesServicePicture();
    void uploadGalleryPicture(const QString& path);
    void storePictureAddress(const QString& address);
    void sendProfile();
    static Routine refreshMainPlayer();

    PlayerData playerdata;
    /// Whatever is fetching or uploading the own picture; a newer picture or a logout stops it.
    RoutineHandle ownPictureRoutine;
    RoutineHandle mainPlayerRefresh;

    // ---- Settings, linking and logout ----
public:
    void UpdateSettingsScreenUI();
    void UpdateAudioUI(float sfx, float music);
    void SetBuildVersionText();
    void CheckLinkwithSocial(LinkType kind);
    static void OnPrivacyPolicyClick();
    static void OnTermsAndConditionsClick();
    void ShowLogoutGamePopup();
    void LogoutGame();

private:
    void updateLinkButtons();
    void forgetFriends();
    void OnGetSocialDetails(bool ok, const PlayerProfileData& details);
    void OnLinkCheck(bool ok, bool verified, const ApiReply<Data>& reply);
    void OnLinkCompleted(bool ok, const ApiReply<Data>& reply);
    void linkAccount(bool keepLinkedData);
    void failLink(const QString& title, const QString& text);
    QString linkPictureUrl() const;

    SettingsScreenUI settingsScreenUI;
    LinkType linkType = LinkType::FACEBOOK;
    PlayerProfileData linkAccountData;

    // ---- Service dialogs: exit, offline, update, maintenance and rewards ----
public:
    void OnInternetRetry(bool connected);
    void UpdateGame();
    /// The result arrives as a dialog, with the coins.
    void ShowRewardedAd();

private:
    void listenToServices();
    void askToExit();
    void showOfflineDialog(Callback<> retry);
    void OnInternetStateChanged(const QString& status);
    void OnGameUpdateAvailable(bool updateAvailable, bool isMajor);
    void OnUnderMaintainenceChecked(bool underMaintenance);
    void HideBanner();
    void RewardAdFinish(bool rewarded, bool notAvailable);
    /// A reward earned before the rules said what it is worth waits for them.
    void awaitAdRules();
    void payAdRewards(const AdsConditions& rules);
    void tellOfUnpaidAdRewards();

    int unpaidAdRewards = 0;
    bool adRulesAsked = false;

    // ---- The choice of a theme, and matches on this device ----
public:
    ThemeSelectionUI themeSelectionUI;
    /// The carousel's page.
    int currentSelectedTheme = 0;
    bool isChallengingFriend = false;

    void UpdateThemeUI();
    void OneOnOne();
    void OnPlayWithFriends();
    void OnChallengeFriend();
    void SelectTheme();

    // None of the three costs or earns anything.
    void playAgainstComputer();
    void playTwoPlayers();
    void GoToReplay();

private:
    void OnScrollPageChanged(int page);
    Texture themeTitle(int theme) const;
    /// When the player's coins fall short, says so and offers an advertisement.
    bool checkCoinsFor(int theme);
    void preparePracticeMatch();

    // ---- Matchmaking ----
public:
    /// Starts the search of the app core's game mode.
    void GetMatch();
    void GetOneVsOneMatch();
    void GetTournamentMatch();
    void GetFriendsMatch(const RoomData& room);
    void OnMatchFound(const std::optional<RoomData>& room);
    /// Keeps the stake and the kind of the coming match on the local player's profile.
    void UpdatePrize(int prize, bool isTounamentMatch, bool isPrivateMatch);
    /// Leaves the room and stops every step of the search; the caller changes the screen.
    void CancelMatchmaking();
    /// Cancels the search and goes home.
    void leaveSearch();
    static void ChangeCloudRegion(int cloudRegionCode);

    // The lobby's way to a match, which no screen offers.
    void CheckRoomAvailability(int fee, int themeIndex);
    void CreateRoom(int themeIndex, bool isTounamentMatch, bool isPrivateMatch);
    std::vector<Room> FindPlayersByPrizeIsOnline(const QString& findPrizeInput, bool isTounamentMatch,
                                                 bool isPrivateMatch);
    void OpenAds(const QString& prize);

private:
    void createMatchmaking();
    void listenToMatchmaking();
    Routine WaitUntilConnectedToService(Callback<> afterJoinLooby);
    Routine WaitUntilDisconnectedFromService();
    void FailedToConnectToService();
    void joinRoom(const RoomData& room);
    /// Gives the local profile the theme, the stake and the kind of the room being joined.
    void stakeOnRoom();
    void watchHandshake();
    Routine RestartMatchmaking();
    /// Searches again or, when the room was a friend's, gives up for that reason.
    void abandonRoom(const QString& reason);
    void giveUpSearch(const QString& reason);

    void NetworkManager_network_OnNetwork(NetworkState state);
    void TriggerNetworkPanels(NetworkState state);
    void onRoomCreated();
    void onOpponentReady();

    RoutineHandle connectToServiceCoroutine;
    RoutineHandle restartMatchmakingCoroutine;
    RoutineHandle waitUntilDisconnectedFromService;
    /// Ends a handshake that has stalled.
    RoutineHandle handshakeWatch;
    /// Ends the wait in a friend room that nobody else has entered.
    RoutineHandle friendArrivalWatch;
    /// From the request to join a room until the search ends.
    bool isSeekingSeat = false;
    bool roomCreated = false;

    // ---- The search screens ----
public:
    SearchOpponentScreen searchOpponentScreen;
    TournamentSearchOpponentScreen tournamentSearchOpponentScreen;

    /// The screen of the current game mode.
    SearchScreen& searchScreen();
    /// Brings it up with an empty seat.
    void showSearchScreen();
    void StartAvatarAnim();
    void StopAvatarAnim();
    /// Shows the next of the search texts every `time` seconds.
    void AnimateSearchingText(float time);
    void RoomJoinEffect(const PlayerProfilePtr& profile);

private:
    Routine AvatarCoroutine(Handle<PlayerProfileUI> card);
    Routine cycleSearchingText(float time);
    void showThemeTitle();
    void announceOpponent();
    void stopSearchEffects();

    RoutineHandle avatarCoroutine;
    RoutineHandle searchingTextCoroutine;
    int counterSearchText = 0;

    // ---- The computer player for an empty seat, and the hand-over to the table ----
public:
    void PlayWithPlayer_RPC();
    /// Charges the stake, or announces the tournament match, and loads the table.
    void GoToPlay();
    void UpdateMainPlayerName(const QString& name);

private:
    Routine PlayWithAI();
    void seatComputerPlayer();
    void OnJoinedRandomRoom(bool roomJoined, const std::optional<Room>& curRoom);
    void GoToPLayWithPlayer(const Handle<PlayerProfileUI>& playerUI);
    Routine PlayWithPlayer();
    Routine PlayWithPlayer_RPC_Coroutine();
    void NetworkManager_OnMainPlayerLoaded(const PlayerProfilePtr& profile);
    /// The avatar chosen in the shop becomes the picture of the local match profile, once.
    void ProductAvatar_OnSetParameters(ProductKind type, const QVariantList& parameters);
    void OnAvatarInitialized(const QString& avatarName, const QString& avatarURL);

    RoutineHandle playWithAICoroutine;
    RoutineHandle playWithPlayerCoroutine;
    RoutineHandle playWithPlayer_RPC_Coroutine;
    RoutineHandle roomJoinedNotice;
    Subscription avatarReports;
    /// The computer has taken the empty seat.
    bool isAIMode = false;

    // ---- The cue store, and the avatar from the shop ----
public:
    StoreUI storeUI;

    const StoreUI& StoreUi() const { return storeUI; }

private:
    /// Makes the avatar chosen in the shop the player's picture on this device. False when none is chosen.
    bool useShopAvatar();
    /// That of the chosen avatar, which is empty for a built-in one, or else the account's.
    static QString ownPictureAddress();

    // ---- Tournaments ----
public:
    TournamentEnterInfoUI tournamentEnterInfoUI;
    TournamentInfoUI tournamentInfoUI;
    TournamentEndScreenUI tournamentEndScreenUI;
    OpponentViewInfoUI leaderboardPlayerViewInfoUI{"leaderboardCard"};

    void UpdateTournamentButton(bool isActive);
    static void UpdateOneVsOneButton(bool) {}
    void UpdateTournamentTimer(const QString& timeRemaining, TournamentMode mode);
    void ChangeStateofEntertouranmentBtn(bool isTrue);
    /// Opens the enter panel, unless a reward screen is up or waiting.
    void EnableEnterTournamentUI();
    void FillTournamentInfo(const GetTournamentData& tournament);
    void TournamentStartMatchClicked();
    /// Hides the loading overlay and says that something went wrong.
    void ShowTournamentFailure();
    void ShowTournamentEndReawrdScreenInQueue(const LeaderBoardUsers& result, TournamentMode mode);
    void ShowTournamentEndReawrdScreen(const LeaderBoardUsers& result, TournamentMode mode);
    void HideTournamentEndScreen();
    static void ShowLeaderboardScreen();
    Routine LoadLeaderboardCoroutine();
    void ResetLeaderboardOpponentProfile();
    void FillLeaderboardOpponentProfile(const GetPlayerInfo& info);

private:
    void listenToTournaments();
    void OnGetTournamentLimits(const TournamentLimitsData& limits);
    /// Shows the coins of the player's own record from the server.
    void adoptCoins(const User& user);
    void showNextReward();
    void claimReward();
    void OnAddFriend(bool success) { onFriendshipChanged(success, true); }
    void OnRemoverFriend(bool success) { onFriendshipChanged(success, false); }
    void onFriendshipChanged(bool success, bool isFriend);
    void SetImage(bool IsSuccesful, const Texture& Image, const QString& ID);

    std::deque<std::pair<LeaderBoardUsers, TournamentMode>> endReawrdScreen;
    bool isFirstValueDeque = false;
    QString leaderboardPlayerId;
};

} // namespace korvi
