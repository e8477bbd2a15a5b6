/*
 * Sets what the game can ask of its social features and how the answers come back. An
 * implementation does the work and reports through the protected `Call...` methods, which raise
 * the public events. Sign-up and login reports also set the flag in `LoginManager`; the Facebook
 * reports raise their event and nothing more.
 */
#pragma once

#include "engine/core/Owner.h"

#include <QStringList>

namespace korvi {

enum class LoginedState { Successful, Unsuccessful };

/// Sharing, the social network's login and the main player's locally stored values. None of it signs a player in
/// to the game's server; that is `SignInManager`'s job.
class SocialEngine : public Owner {
public:
    Event<LoginedState> OnSignUp;
    Event<LoginedState> OnLogin;
    Event<LoginedState> OnLoginWithFacebok;
    // `Disable` leaves these subscribers in place.
    Event<> OnFacebokInitialized;
    // No event announces a new friends list; this flag does, and the ids are then read with
    // `GetFriendsId`.
    bool friendsListIsUpdated = false;
    // Stays "0" until an implementation stores another id.
    QString mainPlayerId = "0";

    virtual void ShareOnFacebook() = 0;
    virtual void ShareOnTwitter() = 0;
    virtual void ShareOnGoogle() = 0;
    virtual void ShareByEmail() = 0;
    /// Drops the subscribers of the three login events.
    virtual void Disable();
    virtual void SignUp(const QString& email, const QString& password) = 0;
    virtual void Login(const QString& email, const QString& password) = 0;
    virtual void LoginWithFacebok() = 0;
    virtual void SaveMainPlayerName(const QString& playerName) = 0;
    virtual QString GetMainPlayerName() = 0;
    virtual void SaveMainPlayerCoins(int playerCoins) = 0;
    virtual int GetMainPlayerCoins() = 0;
    virtual void SaveMainPlayerPrize(int prize) = 0;
    virtual int GetMainPlayerPrize() = 0;
    virtual void SaveAvatarURL(const QString& url) = 0;
    virtual QString GetAvatarURL() = 0;
    virtual QString GetMainPlayerEmail() = 0;
    virtual QString GetPrivacyPolicyURL() = 0;
    virtual QStringList GetFriendsId() = 0;
    virtual void UpdateFriendsList() = 0;
    virtual bool AvatarDataIsLocal() = 0;
    virtual void SetAvatarDataIsLocal(bool isLocal) = 0;
    // True when the game is paused, false when it resumes.
    virtual void CallOnApplicationPause(bool pauseStatus) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual bool IsLoggedInWithPublishPermissions() = 0;

protected:
    void CallSignUpEvent(LoginedState state);
    void CallLoginEvent(LoginedState state);
    // Leaves `LoginManager` alone, unlike the two above.
    void CallLoginWithFacebokEvent(LoginedState state) { OnLoginWithFacebok.raise(state); }
    void CallFacebokInitialized() { OnFacebokInitialized.raise(); }
};

} // namespace korvi
