/*
 * Keeps one player's panel in step with that player's data. `record()` and `card()` choose between
 * the local player's side and the opponent's by `isMainPlayer`, so the rest of the code serves
 * both. `SetPlayer` fills the name, then the picture, then the card; a picture that has to be
 * fetched reaches both panel and card through the callback. `ballsUIManager` must be set before
 * `onCreate`, which already draws the empty ball strip with its art.
 */
#include "match/PlayerUI.h"

#include "backend/OpponentPlayer.h"
#include "backend/Player.h"
#include "match/BallPoolPlayer.h"
#include "match/BallsUIManager.h"
#include "match/GameUIController.h"
#include "match/HudWidgets.h"
#include "match/OctaroPoolGameLogic.h"
#include "products/ProductCue2D.h"
#include "social/FriendSystem.h"

namespace korvi {
namespace {

// A group has seven balls: 1 to 7 or 9 to 15.
constexpr int stripSlots = 7;
constexpr double bubbleSeconds = 2;

} // namespace

PlayerUI::PlayerUI(const QString& name, bool isMain)
    : isMainPlayer(isMain), avatarImage(name + ".picture"), nameText(name + ".name"), cardButton(name + ".card"),
      ballsImage(name + ".balls"), textBubble(name + ".words"), bubbleText(name + ".words.text"),
      emojiBubble(name + ".emoji"), bubbleEmoji(name + ".emoji.picture") {}

void PlayerUI::onCreate() {
    showBalls({});
    listen(cardButton.onClick, [this] {
        gameUIController->UpdateInfoBarUI(isMainPlayer);
        card().playerViewInfo.show();
    });
}

// Gives the shared record itself, not a copy, so a picture stored through it is found by the next
// `SetPlayer`.
PlayerData& PlayerUI::record() const {
    return isMainPlayer ? Player::PlayerData() : OpponentPlayer::opponentPlayerData;
}

PlayerViewInfoUI& PlayerUI::card() const {
    HudWidgets& hud = *gameUIController->widgets;
    return isMainPlayer ? hud.playerViewInfoUI : hud.opponentViewInfo;
}

void PlayerUI::SetPlayer() {
    nameText.setText(record().playerName);
    showPicture();
    FillProfileDataForPlayer(record(), card());
}

// With neither a picture nor an address in the record, the panel stays as it is. A failed fetch
// shows the default picture but does not store it, so the next `SetPlayer` asks again.
void PlayerUI::showPicture() {
    if (record().playerTexture) return avatarImage.setTexture(record().playerTexture);
    if (record().imageUrl.isEmpty()) return;
    gameUIController->GetProfilePic(record().imageUrl, bind([this](bool fetched, const Texture& picture) {
                                        if (fetched) record().playerTexture = picture;
                                        avatarImage.setTexture(fetched ? picture
                                                                       : gameUIController->defaultProfileTexture);
                                        card().playerPhoto.setTexture(avatarImage.texture());
                                    }));
}

void PlayerUI::FillProfileDataForPlayer(const PlayerData& player, PlayerViewInfoUI& playerViewInfoUI) {
    if (!isMainPlayer) offerFriendship(player);
    if (const auto product = gameUIController->productCue2D) playerViewInfoUI.cues = product->cues;
    playerViewInfoUI.fill(player);
    playerViewInfoUI.playerPhoto.setTexture(player.playerTexture);
}

void PlayerUI::offerFriendship(const PlayerData& opponent) {
    const auto friends = FriendSystem::Instance();
    // False without a `FriendSystem`, so the && further down also keeps a null `friends` from
    // being used.
    const bool hasAccount = friends && !OpponentPlayer::isAI && !BallPoolPlayer::isPracticeMatch;
    HudWidgets& hud = *gameUIController->widgets;
    hud.opponentViewInfo.addFriendButton.setEnabled(hasAccount);
    hud.showFriendship(hasAccount && friends->Friends.contains(opponent.playerServerId));
}

void PlayerUI::SetActiveBallsIds(const BallPoolPlayer& player) {
    // Without a list of ids the strip keeps what it last showed.
    if (const auto ids = player.GetActiveBallsIds()) showBalls(*ids);
}

void PlayerUI::showBalls(const QStringList& ids) {
    QList<ui::Row> strip;
    // `value()` gives an empty string past the end, so two ids fill two slots and the other five
    // get the default ball; ids after the seventh are not shown.
    for (int slot = 0; slot < stripSlots; ++slot) strip.append(slotOf(ids.value(slot)));
    ballsImage.setRows(strip);
}

ui::Row PlayerUI::slotOf(const QString& idText) const {
    const BallsUIManager& art = *ballsUIManager;
    const auto slot = [&](const Texture& picture, const QColor& color) {
        return ui::Row{{"number", idText}, {"picture", QVariant::fromValue(picture)}, {"color", color}};
    };
    if (idText.isEmpty()) return slot(art.defaultBall, art.defaultColor);
    const int id = idText.toInt();
    // The colours start with ball 1, so id 9 takes index 8. The text must be a number from 1 up,
    // as `toInt` gives 0 for one that is not a number.
    return slot(OctaroPoolGameLogic::isStripesBall(id) ? art.stripesBallSingle : art.solidsBallSingle,
                art.ballsColors.at(id - 1));
}

void PlayerUI::ShowMessage(const QString& message, const Texture& emoji) {
    // An empty message that is not null still counts as text.
    const bool isText = !message.isNull();
    if (isText)
        bubbleText.setText(message);
    else
        bubbleEmoji.setTexture(emoji);
    textBubble.setVisible(isText);
    emojiBubble.setVisible(!isText);
    after(bubbleSeconds, [this] {
        textBubble.hide();
        emojiBubble.hide();
    });
}

} // namespace korvi
