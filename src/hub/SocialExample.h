/*
 * Joins the player values stored on the device with the Facebook login. Once constructed, it hears
 * from `FacebookManager` and passes the results on through the base class's events.
 */
#pragma once

#include "hub/SocialEngine.h"

namespace korvi {

/// The live social engine: keeps its values on the device, and answers every login with success at once.
class SocialExample : public SocialEngine {
public:
    // Starts the network's initialization if that has not been done, so creating the object
    // already has an effect outside it.
    SocialExample();

    void ShareOnFacebook() override;
    void ShareOnTwitter() override;
    void ShareOnGoogle() override;
    void ShareByEmail() override;
    void SignUp(const QString& email, const QString& password) override;
    void Login(const QString& email, const QString& password) override;
    void LoginWithFacebok() override;
    void SaveMainPlayerName(const QString& playerName) override;
    QString GetMainPlayerName() override;
    void SaveMainPlayerCoins(int playerCoins) override;
    int GetMainPlayerCoins() override;
    void SaveMainPlayerPrize(int prize) override;
    int GetMainPlayerPrize() override;
    void SaveAvatarURL(const QString& url) override;
    QString GetAvatarURL() override;
    QString GetMainPlayerEmail() override;
    QString GetPrivacyPolicyURL() override;
    QStringList GetFriendsId() override;
    void UpdateFriendsList() override;
    bool AvatarDataIsLocal() override;
    // Passing false also clears the icon saved by the scene's avatar product.
    void SetAvatarDataIsLocal(bool isLocal) override;
    void CallOnApplicationPause(bool pauseStatus) override;
    bool IsLoggedIn() override;
    bool IsLoggedInWithPublishPermissions() override;

private:
    // Acts on success only; a failed login raises no event.
    void OnLoggedIn(LoginedState state);

    // Tells `OnLoggedIn` whether the player asked for the login, which decides if the local avatar
    // is given up.
    bool requestForLogin = false;
};

} // namespace korvi
