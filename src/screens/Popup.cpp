/*
 * Puts a question on the dialog and routes the tapped button to the callback stored for it. Show
 * fills in the texts and both callbacks before the overlay opens, and both buttons end in answer.
 */
#include "screens/Popup.h"

namespace korvi {

Popup::Popup(const QString& name)
    : popupObj(name), titelTextField(name + ".title"), bodyTextField(name + ".body"), okButtonTextField(name + ".ok"),
      cancelButtonTextField(name + ".cancel"), okButton(name + ".ok"), cancelButton(name + ".cancel") {}

void Popup::Initialize() {
    // Show calls this each time, so the flag keeps the buttons from being listened to twice.
    if (std::exchange(isInitialized, true)) return;
    listen(okButton.onClick, [this] { answer(onOk); });
    listen(cancelButton.onClick, [this] { answer(onCancel); });
}

void Popup::Show(const QString& title, const QString& body, PopUpType popUpType, Callback<> okButtonCallback,
                 Callback<> cancelButtonCallback, const QString& okButtonText, const QString& cancelButtonText) {
    Initialize();
    titelTextField.setText(title);
    bodyTextField.setText(body);
    okButtonTextField.setText(okButtonText);
    cancelButtonTextField.setText(cancelButtonText);
    onOk = std::move(okButtonCallback);
    onCancel = std::move(cancelButtonCallback);
    cancelButton.setVisible(popUpType == PopUpType::OkCancel);
    popupObj.show();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the callback may show the next popup
void Popup::answer(Callback<> callback) {
    if (!IsVisible()) return; // a second tap within the frame
    // Hiding comes first because the callback may show the next question on this same dialog,
    // which a later Hide would take down again.
    Hide();
    callback();
}

} // namespace korvi
