/*
 * Chooses the player's own picture, shows it and keeps its address on the server up to date. The
 * order of choice is a shop avatar, the account's address, the games service's picture and then
 * the default. Downloads share ownPictureRoutine, so a newer choice can stop an older one, and
 * results from these sources end in usePicture. Changes to the record go out through sendProfile.
 */
#include "screens/UIManager.h"

#include "backend/ApiReply.h"
#include "backend/Constants.h"
#include "backend/Extensions.h"
#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "backend/SignInManager.h"
#include "backend/UpdateUserDetails.h"
#include "engine/core/Settings.h"
#include "hub/NetworkManager.h"
#include "hub/SocialEngine.h"
#include "platform/Gallery.h"
#include "platform/GamesService.h"
#include "products/Avatars.h"
#include "products/ProductAvatar.h"
#include "products/ProductCue2D.h"
#include "products/StoreHandler.h"
#include "social/MessageUIHandler.h"

namespace korvi {
namespace {

using KorviPool::Extensions::GetCroppedImage;

constexpr int avatarSide = 256;             // pixels
constexpr double picturePollInterval = 0.2; // seconds

/// Where the server stored an uploaded picture; empty after any failure.
QString uploadedAddress(bool ok, const QString& text) {
    const auto reply = ok ? parseRecord<ImageUploadResponse>(text) : std::nullopt;
    return reply && reply->status ? reply->data.value_or(QString()) : QString();
}

/// Absent unless an avatar was chosen in the shop.
Handle<ProductAvatar> chosenAvatar() {
    return NetworkManager::social().AvatarDataIsLocal() ? scenes().find<ProductAvatar>() : nullptr;
}

} // namespace

// A picture in memory is shown at once, and so is the default when there is no address. Otherwise
// it is fetched, unless ownPictureRoutine is already running, in which case no second download
// starts.
void UIManager::UpdatePlayerProfile(const PlayerData& player) {
    if (player.playerTexture || player.imageUrl.isEmpty())
        showOwnPicture(player.playerTexture);
    else if (!ownPictureRoutine.running())
        ownPictureRoutine = start(fetchProfilePicture(
            player.imageUrl, bind([this](bool, const Texture& picture) { showOwnPicture(picture); })));
    if (const auto cueProduct = productCue2D()) playerViewInfoUI.cues = cueProduct->cues;
    playerViewInfoUI.fill(player);
    restart(mainPlayerRefresh, refreshMainPlayer());
}

void UIManager::showOwnPicture(const Texture& picture) {
    const Texture& shown = picture ? picture : defaultProfilePic;
    playerViewInfoUI.playerPhoto.setTexture(shown);
    playerInfoBarUI.playerPhoto.setTexture(shown);
    if (const auto chat = MessageUIHandler::Instance()) chat->SetMyDP(shown);
}

// The player data is read after the wait, so the match profile gets the coins, cue and level of
// that moment and not those of the call.
Routine UIManager::refreshMainPlayer() {
    co_await until([] { return NetworkManager::mainPlayer != nullptr; });
    const PlayerData& player = Player::PlayerData();
    NetworkManager::mainPlayer->UpdateCoins(player.coins());
    NetworkManager::mainPlayer->UpdateCue(player.currentCue);
    NetworkManager::mainPlayer->UpdateXpLevel(player.xpLevel());
}

void UIManager::OnGetSocialDetails(const PlayerData& player) {
    playerdata = player;
    OpponentPlayer::ResetOpponent();
    // A download begun for the earlier details could otherwise finish later and replace the new
    // picture.
    ownPictureRoutine.stop();
    if (!useShopAvatar()) useAccountPicture(player);
    UpdatePlayerData(Player::PlayerData()); // name and coins need not wait for the picture

    const auto cueProduct = productCue2D();
    if (!cueProduct) return;
    cueProduct->UpdateCue(player.currentCue);
    storeUI.storeHandler->FetchCueData(cueProduct->cues);
}

// An address comes first. The games service is asked when the player signed in that way and is
// still authenticated there; in all other cases the default is used.
void UIManager::useAccountPicture(const PlayerData& player) {
    if (!player.imageUrl.isEmpty())
        ownPictureRoutine = start(
            fetchProfilePicture(player.imageUrl, bind([this](bool, const Texture& picture) { usePicture(picture); })));
    else if (SignIn{player.loginType} == SignIn::LEADERBOARD && platform::gamesService().isAuthenticated())
        ownPictureRoutine = start(adoptGamesServicePicture());
    else
        usePicture({});
}

// The shop avatar's address wins over the account's, and it can be empty for an avatar that comes
// with the game.
QString UIManager::ownPictureAddress() {
    const auto avatar = chosenAvatar();
    return avatar ? avatar->GetIconURL() : Player::PlayerData().imageUrl;
}

// True means that an avatar was chosen, even if its download has only begun, so the caller does
// not start the account picture as well.
bool UIManager::useShopAvatar() {
    const auto avatar = chosenAvatar();
    if (!avatar) return false;
    // An avatar without an address is looked up by its icon name among the built-in ones.
    if (const QString url = avatar->GetIconURL(); !url.isEmpty())
        restart(ownPictureRoutine,
                fetchProfilePicture(url, bind([this](bool, const Texture& picture) { usePicture(picture); })));
    else
        usePicture(builtInAvatar(avatar->GetIconName()));
    return true;
}

/// Makes it the player's picture everywhere; an empty one stands for the default.
void UIManager::usePicture(const Texture& picture) {
    PlayerData& player = Player::PlayerData();
    player.playerTexture = picture ? picture : defaultProfilePic;
    // ownPictureAddress is read here, so a new imageUrl has to be stored before usePicture is
    // called.
    start(NetworkManager::SetMainPlayerImage(player.playerTexture, ownPictureAddress(), curThemeIndex, false, false));
    UpdatePlayerData(player);
}

/// The games service gets a bounded wait for the picture; its upload ends by the request time-out, and a server that
/// does not answer only costs the picture its address.
Routine UIManager::adoptGamesServicePicture() {
    // The picture is looked for once at the start and then every 0.2 seconds; a wait of 1 second
    // gives about five more looks.
    const double end = time().now() + setting<double>("account.gamesServicePictureWait");
    Texture picture = platform::gamesService().picture();
    while (!picture && time().now() < end) {
        co_await seconds(picturePollInterval);
        picture = platform::gamesService().picture();
    }
    if (picture) {
        // The reply may arrive after this routine has been stopped, so the result lives in shared
        // memory and not in the routine's frame. An unset optional means no reply yet, while an
        // empty string means the upload failed.
        const auto address = std::make_shared<std::optional<QString>>();
        signInManager().UpdateUserAvatar(picture.encodePng(), bind([address](bool ok, const QString& text) {
                                             *address = uploadedAddress(ok, text);
                                         }));
        co_await until([&] { return address->has_value(); });
        if (const QString uploaded = address->value_or(QString()); !uploaded.isEmpty()) storePictureAddress(uploaded);
    }
    // Runs after a failed upload too: the picture is then used although no new address was stored.
    usePicture(GetCroppedImage(picture));
}

void UIManager::OnProfileClicked() {
    platform::Gallery::Instance()->pickImage(Constants::PROFILE_DIALOG_TITLE_TEXT, Constants::PROFILE_MIME_TYPE,
                                             bind(&UIManager::uploadGalleryPicture));
}

void UIManager::uploadGalleryPicture(const QString& path) {
    if (path.isEmpty()) return ToggleLoading(false);
    ToggleLoading(true);
    const Texture square = GetCroppedImage(platform::Gallery::loadImage(path, avatarSide));
    // Also called directly below when no image could be made, so both failures end the loading
    // state and show the same message.
    const RequestCallback onUploaded = bind([this, square](bool ok, const QString& text) {
        ToggleLoading(false);
        const QString address = uploadedAddress(ok, text);
        if (address.isEmpty())
            return popup.Show(Constants::POPUP_BUY_ITEM_FAILED_TITLE, Constants::POPUP_SOMETHING_WENT_WRONG_MESSAGE,
                              PopUpType::Ok);
        // A download still under way would replace the picture just uploaded.
        ownPictureRoutine.stop();
        NetworkManager::social().SetAvatarDataIsLocal(false); // the later choice wins over the shop's avatar
        // Has to precede usePicture, which passes the stored address on to the match profile.
        storePictureAddress(address);
        usePicture(square);
    });
    if (square)
        signInManager().UpdateUserAvatar(square.encodePng(), onUploaded);
    else
        onUploaded(false, {});
}

void UIManager::storePictureAddress(const QString& address) {
    Player::PlayerData().imageUrl = address;
    sendProfile();
}

/// The reply is the server's record, which may hold coins that this device has not seen yet (a pot reported late).
void UIManager::sendProfile() {
    signInManager().UpdateUser(recordText(UpdateUserDetails(Player::PlayerData())),
                               bind([this](bool ok, const QString& text) {
                                   // Just the coins are taken from the reply; a failed or
                                   // unreadable one changes nothing.
                                   if (const auto user = replyData<User>(ok, text)) adoptCoins(*user);
                               }));
}

} // namespace korvi
