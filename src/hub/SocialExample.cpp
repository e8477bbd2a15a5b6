/*
 * Keeps the main player's values in `DataManager` under fixed keys and passes the social network's
 * work to the one `FacebookManager`. The constructor subscribes to that manager, whose events come
 * back as this engine's own events or flags. A successful network login stores the user's id,
 * raises the login event and then starts the player updates. Sign-up and login by e-mail ask
 * nobody and succeed within the call.
 */
#include "hub/SocialExample.h"

#include "backend/Constants.h"
#include "backend/Player.h"
#include "engine/core/Settings.h"
#include "hub/DataManager.h"
#include "hub/FacebookManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "products/ProductAvatar.h"

namespace korvi {
namespace {

constexpr const char* nameKey = "MainPlayerName";
constexpr const char* coinsKey = "MainPlayerCoins";
constexpr const char* prizeKey = "MainPlayerPrize";
constexpr const char* avatarUrlKey = "MainPlayerAvatarURL";
constexpr const char* avatarIsLocalKey = "AvatarDataIsLocal";

FacebookManager& facebook() { return FacebookManager::instance(); }

} // namespace

SocialExample::SocialExample() {
    listen(facebook().OnLoggedIn, &SocialExample::OnLoggedIn);
    listen(facebook().OnInitialized, [this] { CallFacebokInitialized(); });
    listen(facebook().OnUpdatedFriendsList, [this] { friendsListIsUpdated = true; });
    // Comes after the subscriptions, so that an `Init` that finishes at once is still heard.
    if (!FacebookManager::IsInitialized()) facebook().Init();
}

void SocialExample::ShareOnFacebook() {
    Log::info("ShareOnFacebook");
    FacebookManager::ShareLink();
}

void SocialExample::ShareOnTwitter() { Log::info("ShareOnTwitter"); }
void SocialExample::ShareOnGoogle() { Log::info("ShareOnGoogle"); }
void SocialExample::ShareByEmail() { Log::info("ShareByEmail"); }

void SocialExample::SignUp(const QString&, const QString&) { CallSignUpEvent(LoginedState::Successful); }
void SocialExample::Login(const QString&, const QString&) { CallLoginEvent(LoginedState::Successful); }

void SocialExample::LoginWithFacebok() {
    // Before initialization a request is dropped without raising an event.
    if (!FacebookManager::IsInitialized()) return;
    // Set ahead of `Login`, because the result may arrive within that call.
    requestForLogin = true;
    facebook().Login();
}

void SocialExample::OnLoggedIn(LoginedState state) {
    if (state != LoginedState::Successful) return;
    // A login that the player asked for gives up the local avatar; one reported without a request
    // keeps it.
    if (requestForLogin) SetAvatarDataIsLocal(false);
    // Stored before the event is raised, so that subscribers can read the new id.
    mainPlayerId = facebook().mainUserId;
    CallLoginWithFacebokEvent(state);
    NetworkManager::network().StartUpdatePlayers();
}

bool SocialExample::IsLoggedIn() { return FacebookManager::IsLoggedIn(); }
bool SocialExample::IsLoggedInWithPublishPermissions() { return FacebookManager::IsLoggedInWithPublishPermissions(); }

void SocialExample::SaveMainPlayerName(const QString& playerName) { DataManager::SetStringData(nameKey, playerName); }

QString SocialExample::GetMainPlayerName() {
    const QString stored = DataManager::GetStringData(nameKey);
    // The guest name is not saved, so until a name is stored each call may give another number.
    return stored.isEmpty() ? "Guest " + QString::number(rng().range(1, 1000)) : stored;
}

void SocialExample::SaveMainPlayerCoins(int playerCoins) { DataManager::SetInt(coinsKey, playerCoins); }

int SocialExample::GetMainPlayerCoins() {
    // A stored zero counts as nothing stored: the coins are then copied from `Player` and saved.
    // Coins use `SetInt` and `GetInt`, the prize `SetIntData` and `GetIntData`; each value must be
    // read with the partner of its writer.
    if (DataManager::GetInt(coinsKey) == 0) SaveMainPlayerCoins(Player::PlayerData().coins());
    return DataManager::GetInt(coinsKey);
}

void SocialExample::SaveMainPlayerPrize(int prize) { DataManager::SetIntData(prizeKey, prize); }

int SocialExample::GetMainPlayerPrize() {
    const int stored = DataManager::GetIntData(prizeKey);
    // Zero means nothing stored here too, but the substitute is returned without being saved.
    return stored != 0 ? stored : NetworkManager::mainPlayerPrize();
}

void SocialExample::SaveAvatarURL(const QString& url) { DataManager::SetStringData(avatarUrlKey, url); }
QString SocialExample::GetAvatarURL() { return DataManager::GetStringData(avatarUrlKey); }
bool SocialExample::AvatarDataIsLocal() { return DataManager::GetIntData(avatarIsLocalKey) == 1; }

void SocialExample::SetAvatarDataIsLocal(bool isLocal) {
    DataManager::SetIntData(avatarIsLocalKey, isLocal ? 1 : 0);
    // Leaving the local avatar also blanks the icon saved by the avatar product, if the scene has
    // one. Setting true touches only the flag.
    if (const auto avatar = scenes().find<ProductAvatar>(); avatar && !isLocal) {
        avatar->SaveIconURL({});
        avatar->SaveIconName({});
    }
}

QString SocialExample::GetMainPlayerEmail() { return setting<QString>("links.contactEmail"); }
QString SocialExample::GetPrivacyPolicyURL() { return Constants::POOL_PRIVACY_POLICY_LINK(); }
QStringList SocialExample::GetFriendsId() { return facebook().friendsId; }

void SocialExample::UpdateFriendsList() {
    // Reset before the request, so that a list arriving within the call is not marked as outdated
    // again.
    friendsListIsUpdated = false;
    facebook().UpdateFriendsList();
}

void SocialExample::CallOnApplicationPause(bool pauseStatus) {
    // Only resuming matters: it activates the network, or starts the initialization again if that
    // has not succeeded yet.
    if (pauseStatus) return;
    if (FacebookManager::IsInitialized())
        FacebookManager::Activate();
    else
        facebook().Init();
}

} // namespace korvi
