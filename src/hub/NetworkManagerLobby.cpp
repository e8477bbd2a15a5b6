/*
 * Keeps the lobby's player list, which the first call to `players()` loads and `UpdatePlayers`
 * reloads, and takes friends, other players and a random opponent from it. The loading routines
 * wait a frame, pick their players, fetch pictures that are absent and then raise an event.
 * `LoadFriendsAndRandomPlayers` also stores its picks in `detectedPlayers`, the only list that
 * both `FindPlayers` search, so they find nothing until it has finished once.
 */
#include "hub/LoginManager.h"
#include "hub/NetworkEngine.h"
#include "hub/NetworkManager.h"
#include "platform/Http.h"

namespace korvi {
namespace {

template <class Test>
PlayerProfiles filtered(const PlayerProfiles& players, const Test& test) {
    PlayerProfiles passed;
    for (const auto& player : players)
        if (test(*player)) passed.push_back(player);
    return passed;
}

PlayerProfilePtr withId(const PlayerProfiles& players, const QString& id) {
    const auto found = std::ranges::find(players, id, &PlayerProfile::id);
    return found == players.end() ? nullptr : *found;
}

// The profile is taken by value, so it stays alive while the picture is fetched. A failed fetch
// leaves `image` empty and is announced only with `announceFailure`. A player that has a picture,
// or has no address for one, returns early and raises nothing.
Routine fetchMissingPicture(PlayerProfilePtr player, bool announceFailure = false) {
    if (player->image || player->imageURL.isEmpty()) co_return;
    const Callback<Texture> setPicture = unowned([player](const Texture& picture) { player->SetImage(picture); });
    co_await NetworkManager::FetchProfilePic(player->imageURL, setPicture);
    if (player->image || announceFailure) NetworkManager::OnPlayerSet.raise(player);
}

bool passesFlags(const PlayerProfile& player, bool isOnline, bool onlyFriends) {
    return (!isOnline || player.state == PlayerState::Online) && (!onlyFriends || player.isFriend);
}

} // namespace

void NetworkManager::LoadPlayers() {
    // A load without a result is kept as an empty list, so `players()` does not ask again until
    // `UpdatePlayers` is called.
    listedPlayers = network().LoadPlayers().value_or(PlayerProfiles{});
    OnPlayersLoaded.raise(*listedPlayers);
}

const PlayerProfiles& NetworkManager::players() {
    if (!listedPlayers) LoadPlayers();
    return *listedPlayers; // NOLINT(bugprone-unchecked-optional-access): loading fills it
}

PlayerProfiles NetworkManager::friends() {
    if (!LoginManager::logined() && !LoginManager::loginedFacebook()) return {};
    return filtered(players(), [](const PlayerProfile& player) { return player.isFriend; });
}

PlayerProfiles NetworkManager::notFriends() {
    return filtered(players(), [](const PlayerProfile& player) { return !player.isFriend; });
}

void NetworkManager::UpdatePlayers() { LoadPlayers(); }

Routine NetworkManager::LoadFriendsAndRandomPlayers(int maxCount) {
    // Without a login `friends()` is empty and `maxCount` is ignored. With one, friends come
    // first: for a limit of 10, 4 friends leave room for 6 others, and 12 friends leave room for
    // none.
    const bool isLimited = LoginManager::logined() || LoginManager::loginedFacebook();
    PlayerProfiles found;
    for (const auto list : {&NetworkManager::friends, &NetworkManager::notFriends}) {
        co_await nextFrame();
        // Holds its own copy, because the list may be reloaded during the waits in the loop.
        const PlayerProfiles candidates = list();
        for (const auto& player : candidates) {
            if (isLimited && std::ssize(found) >= maxCount) break;
            found.push_back(player);
            co_await fetchMissingPicture(player);
        }
    }
    // Replaced only at the end, so a search made during the loading still sees the previous
    // result. The event carries the whole list, not just the players found.
    detectedPlayers = found;
    OnFriendsAndRandomPlayersLoaded.raise(players());
}

Routine NetworkManager::LoadFriend(QString id) {
    co_await nextFrame();
    const PlayerProfilePtr found = withId(friends(), id);
    if (!found) co_return;
    co_await fetchMissingPicture(found);
    OnFriendLoaded.raise(found);
}

Routine NetworkManager::LoadRandomPlayer() {
    co_await nextFrame();
    // Cleared first, so the event below carries null when nobody qualifies. Without a main player
    // nobody does; with 500 coins, a stake of 500 qualifies and 501 does not.
    opponentPlayer = nullptr;
    const PlayerProfiles affordable = filtered(players(), [](const PlayerProfile& player) {
        return mainPlayer && player.prize <= mainPlayer->coins && player.state == PlayerState::Online;
    });
    if (!affordable.empty()) {
        opponentPlayer = affordable[static_cast<std::size_t>(rng().range(0, static_cast<int>(affordable.size())))];
        co_await fetchMissingPicture(opponentPlayer, /*announceFailure=*/true);
    }
    OnRandomPlayerLoaded.raise(opponentPlayer);
}

PlayerProfilePtr NetworkManager::FindPlayer(const QString& playerId) { return withId(players(), playerId); }

// The stake is a ceiling here, and 0 lifts it. An empty name matches everybody; otherwise upper
// and lower case must agree.
PlayerProfiles NetworkManager::FindPlayers(const QString& userName, int prize, bool isOnline, bool onlyFriends) {
    return filtered(detectedPlayers, [&](const PlayerProfile& player) {
        return player.userName.contains(userName) && (prize == 0 || player.prize <= prize) &&
               passesFlags(player, isOnline, onlyFriends);
    });
}

PlayerProfiles NetworkManager::FindPlayers(int prize, bool isOnline, bool onlyFriends, bool isTounamentMatch,
                                           bool isPrivateMatch) {
    // With no stake and neither flag set, the private and tournament arguments are not looked at.
    // Otherwise the stake must be equal: for 100, a player at 50 fails here but passes in the
    // search by name.
    if (prize == 0 && !isOnline && !onlyFriends) return detectedPlayers;
    return filtered(detectedPlayers, [&](const PlayerProfile& player) {
        return player.prize == prize && player.isPrivate == isPrivateMatch && player.isTournament == isTounamentMatch &&
               passesFlags(player, isOnline, onlyFriends);
    });
}

Routine NetworkManager::FetchProfilePic(QString url, Callback<Texture> callback) {
    const platform::HttpCall call({.url = url, .transfer = platform::Transfer::download});
    co_await call.finished();
    callback(call.ok() ? Texture::decode(call.body()) : Texture());
}

} // namespace korvi
