#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

class BallPoolPlayer;
class BallsUIManager;
class GameUIController;
class PlayerViewInfoUI;
struct PlayerData;

/// One player's panel over the table: name, picture, the balls left, and quick-chat bubbles.
class PlayerUI : public Component {
public:
    /// `name` is that of the `PlayerPanel` in QML.
    PlayerUI(const QString& name, bool isMain);

    const bool isMainPlayer;
    Handle<BallsUIManager> ballsUIManager;
    Handle<GameUIController> gameUIController;
    ui::Picture avatarImage;

    /// Fills the panel and the player's profile card.
    void SetPlayer();
    void FillProfileDataForPlayer(const PlayerData& player, PlayerViewInfoUI& playerViewInfoUI);
    void SetActiveBallsIds(const BallPoolPlayer& player);
    /// Shows the text for a moment or, when that is null, the emoji.
    void ShowMessage(const QString& message, const Texture& emoji);
    void SetActive(bool value) { avatarImage.setVisible(value); }

private:
    void onCreate() override;
    PlayerData& record() const;
    PlayerViewInfoUI& card() const;
    void showPicture();
    void offerFriendship(const PlayerData& opponent);
    void showBalls(const QStringList& ids);
    ui::Row slotOf(const QString& idText) const;

    ui::Label nameText;
    ui::Button cardButton;
    ui::Rows ballsImage;
    ui::View textBubble;
    ui::Label bubbleText;
    ui::View emojiBubble;
    ui::Picture bubbleEmoji;
};

} // namespace korvi
