/*
 * Fills the banner and runs the callback of the button that was pressed. Show replaces the texts
 * and both callbacks but not the picture, which ShowAvatar sets separately.
 */
#include "screens/NotificationUI.h"

#include "backend/ProfilePicture.h"

namespace korvi {

NotificationUI::NotificationUI(const QString& name)
    : notificationView(name), title(name + ".title"), body(name + ".body"), avatar(name + ".avatar"),
      okButton(name + ".ok"), cancelButton(name + ".cancel"), okButtonText(name + ".ok"),
      cancelButtonText(name + ".cancel") {
    listen(okButton.onClick, [this] { answer(onOk); });
    listen(cancelButton.onClick, [this] { answer(onCancel); });
}

void NotificationUI::Show(const QString& titleText, const QString& bodyText, Callback<> okButtonCallback,
                          Callback<> cancelButtonCallback, const QString& okText, const QString& cancelText) {
    // Line breaks and runs of spaces become single spaces, so the title stays one line of text.
    title.setText(titleText.simplified());
    body.setText(bodyText);
    onOk = std::move(okButtonCallback);
    onCancel = std::move(cancelButtonCallback);
    okButton.setVisible(static_cast<bool>(onOk));
    cancelButton.setVisible(static_cast<bool>(onCancel));
    okButtonText.setText(okText);
    cancelButtonText.setText(cancelText);
    notificationView.show();
}

void NotificationUI::ShowAvatar(const QString& url) {
    // Set first, so the picture of an earlier notice does not show during the fetch, and a failed
    // fetch leaves the default.
    avatar.setTexture(defaultProfilePicture());
    restart(avatarFetch, fetchProfilePicture(url, bind([this](bool ok, const Texture& picture) {
                                                 if (ok) avatar.setTexture(picture);
                                             })));
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the callback may show the next notice
void NotificationUI::answer(Callback<> callback) {
    // A second tap finds the banner hidden and does nothing.
    if (!notificationView.visible()) return;
    // Hiding comes before the callback; the other way round, a notice shown by the callback would
    // vanish at once.
    notificationView.hide();
    callback();
}

} // namespace korvi
