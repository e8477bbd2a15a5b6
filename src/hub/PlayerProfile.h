#pragma once

#include "engine/core/Texture.h"

#include <optional>

namespace korvi {

enum class PlayerState { Online, Away, Busy, Offline, Playing };

/// What a profile is made from.
struct PlayerProfileDataInfo {
    QString id;
    bool isMain = false;
    Texture image;
    QString imageURL;
    QString imageName;
    bool isFriend = false;
    QString userName;
    PlayerState state = PlayerState::Online;
    int coins = 0;
    int prize = 0;
    int cue = 0;
    int levelxp = 0;
    int theme = 0;
    bool isPriavte = false;
    bool isTournament = false;
};

/// A player as the match link and the screens see them.
class PlayerProfile {
public:
    explicit PlayerProfile(const PlayerProfileDataInfo& info);

    QString id;
    int roomId = 0;
    bool isMain;
    Texture image;
    QString imageURL;
    QString imageName;
    bool isFriend;
    bool isPrivate;
    bool isTournament;
    QString userName;
    int coins;
    int cue;
    int levelXp;
    int theme;
    /// The stake; the winner gets twice as much.
    int prize;
    PlayerState state;

    /// The coins cover this player's stake and the main player's.
    bool canPlayOnLine() const;
    /// Never below the main player's stake, and never beyond 32 bits.
    void UpdateCoins(std::int64_t newCoins);
    void UpdateCoinsWithoutSave(std::int64_t newCoins) { UpdateCoins(newCoins); }
    void UpdateXpLevel(int xplevel) { levelXp = xplevel; }
    void UpdateCue(int newCue) { cue = newCue; }
    void UpdateTheme(int index) { theme = index; }
    /// Ignores an empty name; stores any other as the main player's.
    void UpdateName(const QString& newUserName);
    /// An empty picture keeps the present one.
    void SetImage(const Texture& newImage, const std::optional<QString>& imageUrl = std::nullopt);
};

/// Profiles are shared: an update is seen by all who hold one.
using PlayerProfilePtr = std::shared_ptr<PlayerProfile>;
using PlayerProfiles = std::vector<PlayerProfilePtr>;

} // namespace korvi
