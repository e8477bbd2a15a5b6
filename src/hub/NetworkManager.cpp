/*
 * Makes the network, social and purchasing engines on first use and keeps the profiles of the two
 * players. A main player is put together from the stored player record and a picture, then swapped
 * in and announced by `replaceMainPlayer`. Two ways there are routines that take turns through
 * `MainPlayerBuild`; the third runs at once and adds its picture when the download ends. Sign-up,
 * login and purchase calls pass straight to their engine.
 */
#include "hub/NetworkManager.h"

#include "backend/DownloadHandler.h"
#include "backend/Player.h"
#include "hub/DownloadManager.h"
#include "hub/PunNetwork.h"
#include "hub/PurchasingEngine.h"
#include "hub/SocialExample.h"
#include "products/Avatars.h"

#include <QCoreApplication>

namespace korvi {
namespace {

// The network engine is a component living in a scene, so just a handle to it is kept, and it can
// become empty; the other two engines are owned here.
struct Engines : Owner {
    Handle<NetworkEngine> network;
    std::unique_ptr<SocialEngine> social;
    std::unique_ptr<PurchasingEngine> purchasing;
};

Engines& engines() { return engine().service<Engines>(); }

/// The right to replace the main player, for as long as a build's routine lives: a scene change that ends the
/// routine must not leave the next build waiting for ever.
class MainPlayerBuild {
public:
    MainPlayerBuild() { mainPlayerLoadedInProgress = true; }
    MainPlayerBuild(const MainPlayerBuild&) = delete;
    ~MainPlayerBuild() { mainPlayerLoadedInProgress = false; }

    // Waiting does not claim the turn. The caller must construct its `MainPlayerBuild` straight
    // after the wait, with no other `co_await` between, or two routines could build at once.
    static Wait turn() {
        return until([] { return !mainPlayerLoadedInProgress; });
    }

private:
    static inline bool mainPlayerLoadedInProgress = false;
};

PlayerProfileDataInfo signedInPlayer(const Texture& image, const QString& imageURL) {
    const PlayerData& record = Player::PlayerData();
    return {.id = record.playerServerId,
            .isMain = true,
            .image = image,
            .imageURL = imageURL,
            .userName = record.playerName,
            .coins = record.coins(),
            .prize = NetworkManager::mainPlayerPrize(),
            .cue = record.currentCue,
            .levelxp = record.xpLevel()};
}

PlayerProfilePtr replaceMainPlayer(const PlayerProfileDataInfo& info, const char* logPrefix) {
    // A new profile takes the place of the old one, so whoever still holds the old one sees no
    // change. It is stored before the event, so handlers find it in `mainPlayer` too.
    auto profile = NetworkManager::mainPlayer = std::make_shared<PlayerProfile>(info);
    Log::info(logPrefix + profile->imageURL);
    NetworkManager::OnMainPlayerLoaded.raise(profile);
    return profile;
}

Texture randomDefaultAvatar() {
    const auto avatars = NetworkManager::defaultAvatars();
    return avatars[static_cast<std::size_t>(rng().range(0, static_cast<int>(avatars.size())))];
}

// Compares textures, so a picture that is not a built-in avatar gets an empty name.
QString nameOf(const Texture& image) {
    for (const QString& name : builtInAvatarNames())
        if (builtInAvatar(name) == image) return name;
    return {};
}

} // namespace

std::vector<Texture> NetworkManager::defaultAvatars() {
    std::vector<Texture> avatars;
    for (const QString& name : builtInAvatarNames()) avatars.push_back(builtInAvatar(name));
    return avatars;
}

NetworkEngine& NetworkManager::network() {
    if (isNetworkEngineNull()) {
        // The handle is filled before `Inicialize` runs, so a call back to `network()` from there
        // finds this engine and does not create a second one.
        engines().network = scenes().create("Network").add<PunNetwork>();
        engines().network->Inicialize();
    }
    return *engines().network;
}

bool NetworkManager::isNetworkEngineNull() { return !engines().network; }

SocialEngine& NetworkManager::social() {
    if (!engines().social) engines().social = std::make_unique<SocialExample>();
    return *engines().social;
}

PurchasingEngine& NetworkManager::purchasing() {
    if (!engines().purchasing) engines().purchasing = std::make_unique<PurchasingExample>();
    return *engines().purchasing;
}

void NetworkManager::Disable() {
    for (auto* event : {&OnPlayersLoaded, &OnFriendsAndRandomPlayersLoaded}) event->clear();
    for (auto* event : {&OnRandomPlayerLoaded, &OnMainPlayerLoaded, &OnFriendLoaded, &OnPlayerSet}) event->clear();
    // The accessors create a missing engine, so these checks keep the shutdown from making one
    // just to disable it.
    if (!isNetworkEngineNull()) network().Disable();
    if (engines().social) social().Disable();
}

void NetworkManager::Purchase(int productCount, const ProductProfile& productProfile) {
    purchasing().Purchase(productCount, productProfile);
}

void NetworkManager::SignUp(const QString& email, const QString& password) { social().SignUp(email, password); }
void NetworkManager::Login(const QString& email, const QString& password) { social().Login(email, password); }
void NetworkManager::LoginWithFacebook() { social().LoginWithFacebok(); }
QString NetworkManager::mainPlayerEmail() { return social().GetMainPlayerEmail(); }
QString NetworkManager::privacyPolicyURL() { return social().GetPrivacyPolicyURL(); }

QString NetworkManager::absoluteURL() {
    return QUrl::fromLocalFile(QCoreApplication::applicationFilePath()).toString().remove("%20").remove(' ');
}

void NetworkManager::CallUpdatedCoins() {
    if (mainPlayer) OnCoinsUpdated.raise(mainPlayer->coins);
}

// The arguments are taken by value because the routine may still be waiting for its turn when the
// caller's own are gone.
Routine NetworkManager::SetMainPlayerImage(Texture image, QString imageUrl, int theme, bool isPrivate,
                                           bool isTournament) {
    co_await MainPlayerBuild::turn();
    const MainPlayerBuild build;
    // Read after the wait, so the profile shows the player record as it is when the turn comes.
    PlayerProfileDataInfo info = signedInPlayer(image, imageUrl);
    info.imageName = nameOf(image);
    info.theme = theme;
    info.isPriavte = isPrivate;
    info.isTournament = isTournament;
    replaceMainPlayer(info, "<color=yellow>Setting up image URL for main player as : </color>");
}

void NetworkManager::SetMainPlayerImage(const QString& imageURL, int theme) {
    // With an address the profile is announced at once with an empty picture, which arrives later;
    // without one it gets a random default avatar and is complete.
    PlayerProfileDataInfo info = signedInPlayer(imageURL.isEmpty() ? randomDefaultAvatar() : Texture(), imageURL);
    info.imageName = Player::PlayerData().imageString;
    info.theme = theme;
    const auto profile = replaceMainPlayer(info, "<color=red>Setting up image URL for main player as : </color>");
    if (imageURL.isEmpty()) return;
    // The callback holds the profile it was started for, so a late picture cannot land on a main
    // player set in the meantime. An empty picture is replaced by a default avatar.
    const auto setPicture = [profile](const Texture& picture) {
        profile->SetImage(picture ? picture : randomDefaultAvatar());
    };
    DownloadHandler::Instance()->DownlaodImage(
        {.imageUrl = imageURL, .uniqueName = imageURL, .onGetImageCompletion = unowned(setPicture)});
}

Routine NetworkManager::LoadMainPlayer(Texture image) {
    co_await MainPlayerBuild::turn();
    const MainPlayerBuild build;
    co_await nextFrame();

    const QString imageUrl = Player::PlayerData().imageUrl;
    if (!imageUrl.isEmpty()) {
        const auto parameters = std::make_shared<DownloadManager::DownloadParameters>(
            imageUrl, "Main player", DownloadManager::DownloadType::Update);
        co_await DownloadManager::Download(parameters);
        // The image passed in is the fallback: it stays when there is no address, the fetch fails
        // or the reply is not a picture.
        if (parameters->texture) image = parameters->texture;
    }
    // The record is read again after the download, so coins won or spent meanwhile are counted,
    // while the address is the one read before it.
    PlayerProfileDataInfo info = signedInPlayer(image, imageUrl);
    // Here the id comes from the social engine and replaces the server id that `signedInPlayer`
    // filled in.
    info.id = social().mainPlayerId;
    replaceMainPlayer(info, "<color=red>Load main player was called with image URL:</color>");
}

void NetworkManager::ResetPlayers() {
    // Both players become separate offline profiles, not null pointers, so `CallUpdatedCoins`
    // still raises its event afterwards. The reset itself is not announced.
    const PlayerProfileDataInfo nobody{.state = PlayerState::Offline, .cue = -1};
    mainPlayer = std::make_shared<PlayerProfile>(nobody);
    opponentPlayer = std::make_shared<PlayerProfile>(nobody);
}

} // namespace korvi
