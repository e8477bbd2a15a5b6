#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"
#include "hub/PlayerProfile.h"

#include <array>

namespace korvi {

/// A player's card on a search screen; `SeatCard` in QML. While it is empty it counts dots after "Waiting".
class PlayerProfileUI : public Component {
public:
    explicit PlayerProfileUI(const QString& name);

    /// The card's own picture, given to a player who has none.
    Texture defaulImage;
    ui::Picture avatarImage;

    // The slot machine that rolls over the picture.
    ui::View scrollrect;
    /// Its extra `y` is how far the strip has moved up, in pictures.
    ui::Widget content;
    std::array<ui::Picture, 3> avatars;
    float searchImagesScrollSpeed = 2.5f; // the strip moves twice as many pictures a second

    /// Null while the card is empty.
    const PlayerProfilePtr& player() const { return player_; }
    void SetPlayer(const PlayerProfilePtr& profile);
    /// Once this has shown 0, `SetPlayer` leaves the coins alone.
    void SetCoin(int amount);
    void UpdateCoinsFromPlayer();
    void UpdatePrizeFromPlayer();
    void UpdateProfileImage(const Texture& texture);
    /// For a new search: the stake has not been paid in after all.
    void restoreStake();

    static Color colorOf(PlayerState presence);

private:
    void onUpdate() override;
    void showNobody();
    void showPicture();
    Routine downloadPicture(PlayerProfilePtr profile);

    ui::Label userName, coins, prize, currenXp, waitingOpponent;
    ui::Picture state;
    ui::Widget isFriend;
    Texture nullTexture;
    PlayerProfilePtr player_;
    RoutineHandle download_;
    float waitingProgress = 0;
    int waitingProgressInt = 0;
    float orient = 1;
    bool isResetToZero = false;
};

} // namespace korvi
