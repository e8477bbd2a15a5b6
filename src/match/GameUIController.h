#pragma once

#include "engine/scene/Component.h"
#include "screens/NotificationUI.h"
#include "screens/Popup.h"

namespace korvi {

class Camera;
class PhysicsManager;
class ProductCue2D;
enum class NetworkType;
struct FriendNotificationData;
struct FriendPush;
struct HudWidgets;
struct RoomData;
struct SocketRecievedMessage;
namespace BallPool {
class GameManager;
}

/// The HUD of the table: the view and shot controls, the replay picker, and every way out of the match.
class GameUIController : public Component {
public:
    // Defined in BotInfoDetails.h.
    struct BotInfoDetails;
    struct BotInfoDetailsList;

    GameUIController();
    ~GameUIController() override;

    /// Strike; true to follow a recorded shot.
    Event<bool> OnShot;
    /// An online match that the opponent has reached is being left.
    Event<> OnForceGoHome;

    bool is3D = false;
    /// Letting go of the cue strikes; otherwise the shot button does.
    bool shotOnUp = true;
    int replayNumberValue = 0;
    bool tournamentWinScreenIsActive = false;

    // Half the height of the 2D view, in world units, on wide screens and on the others.
    float iphonexScreenMultiplyer = 1.155f;
    float otherScreenMultiplyer = 1.18f;
    /// Theme index to (win, entry fee).
    std::map<int, std::pair<int, int>> themeDetail;
    QString playScene;
    QString homeScene;

    Handle<Camera> camera2D;
    /// Draws the 3D table.
    Handle<Camera> tableCamera;
    /// Takes the pointer in the 3D view.
    Handle<Camera> cueCamera;
    Handle<PhysicsManager> physicsManager;
    Handle<BallPool::GameManager> gameManager;
    Handle<ProductCue2D> productCue2D;
    Texture defaultProfileTexture;
    Popup popup{"dialog"};
    const std::unique_ptr<HudWidgets> widgets;

    void Shot(bool follow) { OnShot.raise(follow); }
    /// Applies `is3D` to the cameras and the pointer.
    void CameraToggle();
    void OnCameraToggle();
    void OnTriggerAutoShot();
    void ControlChanged() {}
    void OnControlChanged() {}
    /// Selects an entry of the replay; `setReplay` loads it even when it was selected already.
    void SetReplayNumber(int number, bool setReplay);
    void OnReplayNumberChanged();
    void UpdateInfoBarUI(bool isMainPlayer);
    void ToggleLoding(bool state);
    /// Takes down the dialog and the profile cards, which the end of the match makes stale.
    void closeOverlays();
    /// Fetches a picture and crops it square. Either callback may be empty.
    void GetProfilePic(const QString& url, Callback<bool, Texture> callback1,
                       Callback<bool, Texture, QString> callback2 = {}, const QString& ID = {});

    /// Asks first.
    void StopGame();
    void ForceGoHome();
    /// Leaves the table as the leave button does: a match under way is forfeited or, before the opponent sat down,
    /// reported as this player's departure.
    void leaveMatch();
    void GoHome(bool isLeave);
    void LoadHomeScene();
    void Rematch();
    /// Pays the stake and starts the rematch.
    void Play();
    bool TournamentWinScreenIsActive() const { return tournamentWinScreenIsActive; }
    void ShowTournamentWinScreen(bool isWin);
    void ShareScreen();
    Routine Delay(float time, Callback<> onCompletion);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    void connectControls();
    void connectQuickChat();
    void connectExits();
    void offerControls();
    void showCameraPad();
    void fillReplayPicker();
    void connectOpponentCard();
    void OnAddFriend(bool success);
    void OnRemoveFriend(bool success);
    Routine FetchProfilePic(QString url, Callback<bool, Texture> callback1, Callback<bool, Texture, QString> callback2,
                            QString ID);
    Routine TakeSSAndShare();
    Routine askForRematch();
    /// The opponent has not joined the rematch in time: its offer goes.
    void giveUpRematch();
    Routine startRematch();
    /// Takes over the server's record once it holds this match's result; leaves the player as it is otherwise.
    Routine refreshRecord();

    QString UPDATE_USER_URL;
    RoutineHandle rematchRequest_;
    RoutineHandle rematchAnswer_;
    RoutineHandle rematchStart_;

    // ---- Push messages, the support chat and connectivity ----
public:
    /// Otherwise the banner says only that a message has come.
    bool showSocketMessageContentInGame = true;

    void ShowNotification(const QString& title, const QString& body, Callback<> okButtonCallback,
                          Callback<> cancelButtonCallback, const QString& okButtonText,
                          const QString& cancelButtonText);
    void HidePopup() { notificationUI.notificationView.hide(); }
    /// Compares the player's coins with the theme's fee, and says so when they fall short.
    void TryAndPlayGame(int themeIndex, const QString& id, const Callback<>& onHaveEnoughCoins,
                        const Callback<>& onNotEnoughCoins = {});
    /// Asks first whether to leave this match.
    void AcceptChallenge(const QString& id);
    static void DeclineChallenge(const QString& id);
    static void ResetFriendsRoomManager();

private:
    void listenToMessages();
    void OnFirebaseMessageReceived(const QMap<QString, QString>& data, bool inGameMessage);
    void announceChallenge(const FriendPush& push);
    void announceAcceptance(const FriendPush& push);
    void OnAppOpenedThroughNotification(const FriendNotificationData& notificationData);
    void OnAcceptChallenge(bool status, const RoomData* roomData);
    void askToExit(Callback<> onYes, Callback<> onNo = {});
    void leaveForFriendRoom(const RoomData& room, bool isHost);
    void OnSocketMessageRecieved(const SocketRecievedMessage& socketMessage);
    void OnInternetStateChanged(const QString& obj);
    void OnInternetRetry(bool isConn);

    NotificationUI notificationUI{"notification"};
    RoutineHandle notificationHiding;
    struct {
        ui::View popupMessageView{"chatBanner"};
        ui::Label popupMessageText{"chatBanner.text"};
        RoutineHandle hiding;
    } socketMessagePopup;
    NetworkType networkType{};
};

} // namespace korvi
