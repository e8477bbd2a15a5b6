#pragma once

#include "engine/core/Owner.h"
#include "hub/PlayerProfile.h"

namespace korvi {

class NetworkEngine;
class PurchasingEngine;
class SocialEngine;
struct ProductProfile;

/// The player hub: the three engines, the two profiles of a match, and the lobby's lists. It lasts the whole run.
class NetworkManager {
public:
    using ChackIsFriend = std::function<bool(const QString& id)>;

    /// The menu has been through its set-up. The table and the shop do not run without it.
    static inline bool initialized = false;
    /// Null until the first build. Every build replaces the object.
    static inline PlayerProfilePtr mainPlayer;
    static inline PlayerProfilePtr opponentPlayer;
    /// The pictures from which a player without one is given one.
    static std::vector<Texture> defaultAvatars();

    static inline Event<int> OnCoinsUpdated;
    static inline Event<PlayerProfiles> OnPlayersLoaded;
    static inline Event<PlayerProfilePtr> OnRandomPlayerLoaded;
    static inline Event<PlayerProfiles> OnFriendsAndRandomPlayersLoaded;
    static inline Event<PlayerProfilePtr> OnMainPlayerLoaded;
    static inline Event<PlayerProfilePtr> OnFriendLoaded;
    static inline Event<PlayerProfilePtr> OnPlayerSet;

    // Each engine is made on first use.
    static NetworkEngine& network();
    static SocialEngine& social();
    static PurchasingEngine& purchasing();
    static bool isNetworkEngineNull();
    /// Drops the subscribers of the player events and of the engines' state and login events.
    static void Disable();

    static void Purchase(int productCount, const ProductProfile& productProfile);
    static void SignUp(const QString& email, const QString& password);
    static void Login(const QString& email, const QString& password);
    static void LoginWithFacebook();
    static QString mainPlayerEmail();
    static QString privacyPolicyURL();
    static QString absoluteURL();
    static void CallUpdatedCoins();
    /// 0 while there is no main player.
    static int mainPlayerPrize() { return mainPlayer ? mainPlayer->prize : 0; }

    // These rebuild `mainPlayer` from the signed-in player's record, keeping its stake.
    static Routine SetMainPlayerImage(Texture image, QString imageUrl, int theme, bool isPrivate, bool isTournament);
    /// At once; the picture follows when it has been fetched.
    static void SetMainPlayerImage(const QString& imageURL, int theme);
    static Routine LoadMainPlayer(Texture image);
    static void ResetPlayers();

    /// The profile text. It always carries the signed-in player's cue and level.
    static QString PlayerToString(const PlayerProfilePtr& playerProfile);
    /// Null when a number or a flag cannot be read.
    static PlayerProfilePtr PlayerFromString(const QString& playerData, const ChackIsFriend& friendChecker);

    // The lobby's lists, loaded on first use. There are no friends without a social login.
    static const PlayerProfiles& players();
    static PlayerProfiles friends();
    static PlayerProfiles notFriends();
    static void UpdatePlayers();
    static Routine LoadFriendsAndRandomPlayers(int maxCount);
    static Routine LoadFriend(QString id);
    static Routine LoadRandomPlayer();
    static PlayerProfilePtr FindPlayer(const QString& playerId);
    /// Both filter what `LoadFriendsAndRandomPlayers` found.
    static PlayerProfiles FindPlayers(const QString& userName, int prize, bool isOnline, bool onlyFriends);
    static PlayerProfiles FindPlayers(int prize, bool isOnline, bool onlyFriends, bool isTounamentMatch,
                                      bool isPrivateMatch);
    /// The callback gets an empty picture on any failure.
    static Routine FetchProfilePic(QString url, Callback<Texture> callback);

private:
    static void LoadPlayers();

    static inline std::optional<PlayerProfiles> listedPlayers;
    static inline PlayerProfiles detectedPlayers;
};

} // namespace korvi
