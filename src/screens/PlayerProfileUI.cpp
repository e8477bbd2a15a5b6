/*
 * Shows one player's card, or a "Waiting" text with moving dots while there is none. SetPlayer
 * redraws the whole card, and showPicture takes the profile's own image or starts a download. The
 * coins label is shared: SetPlayer writes the prize there, SetCoin a given amount and
 * UpdateCoinsFromPlayer the player's coins.
 */
#include "screens/PlayerProfileUI.h"

#include "backend/ProfilePicture.h"
#include "hub/DownloadManager.h"

namespace korvi {
namespace {

constexpr float dotsPerSecond = 2;
// The count turns round halfway through its first and its last step, which so last as long as the others.
constexpr float fewestDots = -0.49f;
constexpr float mostDots = 3.49f;

} // namespace

PlayerProfileUI::PlayerProfileUI(const QString& name)
    : defaulImage(defaultProfilePicture()), avatarImage(name + ".picture"), scrollrect(name + ".slots"),
      content(name + ".strip"), avatars{ui::Picture(name + ".strip.0"), ui::Picture(name + ".strip.1"),
                                        ui::Picture(name + ".strip.2")},
      userName(name + ".name"), coins(name + ".coins"), prize(name + ".prize"), currenXp(name + ".level"),
      waitingOpponent(name + ".waiting"), state(name + ".presence"), isFriend(name + ".friend"),
      nullTexture(defaulImage) {
    userName.setText("Searching......");
    currenXp.setText("?");
    waitingOpponent.setText("Waiting");
}

Color PlayerProfileUI::colorOf(PlayerState presence) {
    switch (presence) {
    case PlayerState::Online: return {0, 1, 0, 1};
    case PlayerState::Away: return {1, 0.92f, 0.016f, 1};
    case PlayerState::Busy: return {1, 0, 0, 1};
    case PlayerState::Playing: return {0, 0, 1, 1};
    case PlayerState::Offline: break;
    }
    // Offline ends up here, as would a value outside the enum. With no default label, compilers
    // can warn when a new state lacks a colour.
    return {0.7f, 0.7f, 0.7f, 1};
}

void PlayerProfileUI::SetPlayer(const PlayerProfilePtr& profile) {
    player_ = profile;
    // Stopped before anything is drawn, or the former player's picture could arrive late and land
    // on the new card.
    download_.stop();
    waitingOpponent.setVisible(!player_);
    state.setVisible(player_ != nullptr);
    isFriend.setVisible(player_ && player_->isFriend);
    if (!player_) return showNobody();
    showPicture();
    userName.setText(player_->userName);
    // After SetCoin(0) the label keeps its 0 through later calls, even for a prize of 500, until
    // restoreStake lifts the hold. The prize label is updated either way.
    if (!isResetToZero) coins.setText(QString::number(player_->prize));
    UpdatePrizeFromPlayer();
    currenXp.setText(QString::number(player_->levelXp));
    state.setColor(colorOf(player_->state));
}

void PlayerProfileUI::showNobody() {
    avatarImage.setTexture(nullTexture);
    for (ui::Label* label : {&userName, &coins, &prize}) label->setText(" ");
    currenXp.setText("1");
}

void PlayerProfileUI::showPicture() {
    // The default goes into the shared profile itself, so whoever else holds that profile sees it
    // too.
    if (!player_->image && player_->imageURL.isEmpty()) player_->SetImage(defaulImage);
    if (player_->image)
        avatarImage.setTexture(player_->image);
    else
        download_ = start(downloadPicture(player_));
}

Routine PlayerProfileUI::downloadPicture(PlayerProfilePtr profile) {
    // The routine holds its own pointer to the profile, which keeps it alive during the download
    // even if the card moves on to another player.
    const auto request = std::make_shared<DownloadManager::DownloadParameters>(profile->imageURL, profile->userName);
    co_await DownloadManager::Download(request);
    if (request->texture) avatarImage.setTexture(request->texture);
}

void PlayerProfileUI::SetCoin(int amount) {
    coins.setText(QString::number(amount));
    // A positive amount does not lift the hold; that is left to restoreStake.
    if (amount <= 0) isResetToZero = true;
}

void PlayerProfileUI::restoreStake() {
    isResetToZero = false;
    SetPlayer(player_);
}

void PlayerProfileUI::UpdateCoinsFromPlayer() {
    if (player_) coins.setText(QString::number(player_->coins));
}

void PlayerProfileUI::UpdatePrizeFromPlayer() {
    if (player_) prize.setText(QString::number(player_->prize));
}

void PlayerProfileUI::UpdateProfileImage(const Texture& texture) {
    if (!player_) return;
    // Stored in the profile first, because showPicture draws from there.
    player_->SetImage(texture);
    showPicture();
}

void PlayerProfileUI::onUpdate() {
    if (player_) return;
    waitingProgress += orient * dotsPerSecond * time().delta();
    if (waitingProgress > mostDots) orient = -1;
    if (waitingProgress < fewestDots) orient = 1;
    // The cast cuts towards zero, so everything from -0.49 up to just under 1 gives no dots, and
    // 3.49 gives three.
    const int dots = static_cast<int>(waitingProgress);
    // The label is written when the whole number changes, not every frame: 1.98 to 2.01 turns one
    // dot into two.
    if (std::exchange(waitingProgressInt, dots) != dots) waitingOpponent.setText("Waiting" + QString(dots, '.'));
}

} // namespace korvi
