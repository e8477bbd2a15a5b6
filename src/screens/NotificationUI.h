#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// The banner that announces a push message. A new one replaces the one on show.
class NotificationUI : public Owner {
public:
    /// `name` is that of the `Notification` in QML.
    explicit NotificationUI(const QString& name);

    /// A button shows only when it has a callback. Either first hides the banner.
    void Show(const QString& titleText, const QString& bodyText, Callback<> okButtonCallback,
              Callback<> cancelButtonCallback, const QString& okText, const QString& cancelText);
    /// Shows the default avatar, and then the picture at that address if there is one.
    void ShowAvatar(const QString& url);

    ui::View notificationView;
    ui::Label title;
    ui::Label body;
    ui::Picture avatar;
    ui::Button okButton;
    ui::Button cancelButton;
    ui::Label okButtonText;
    ui::Label cancelButtonText;

private:
    void answer(Callback<> callback);

    RoutineHandle avatarFetch;
    Callback<> onOk;
    Callback<> onCancel;
};

} // namespace korvi
