#pragma once

#include "engine/core/Owner.h"
#include "engine/ui/Widgets.h"

namespace korvi {

enum class PopUpType { Ok, OkCancel };

/// A modal dialog. It holds one question at a time: showing another replaces the texts and the callbacks.
class Popup : public Owner {
public:
    /// `name` is that of the `Dialog` in QML.
    explicit Popup(const QString& name);

    void Initialize();
    /// Either button first hides the dialog and then runs its callback, which may be empty.
    void Show(const QString& title, const QString& body, PopUpType popUpType, Callback<> okButtonCallback = {},
              Callback<> cancelButtonCallback = {}, const QString& okButtonText = "OK",
              const QString& cancelButtonText = "Cancel");
    void Hide() { popupObj.hide(); }
    bool IsVisible() const { return popupObj.visible(); }
    ui::WidgetEvent<bool>& onVisibleChanged() { return popupObj.onVisibleChanged; }

private:
    void answer(Callback<> callback);

    ui::Overlay popupObj;
    ui::Label titelTextField;
    ui::Label bodyTextField;
    ui::Label okButtonTextField;
    ui::Label cancelButtonTextField;
    ui::Button okButton;
    ui::Button cancelButton;
    bool isInitialized = false;
    Callback<> onOk;
    Callback<> onCancel;
};

} // namespace korvi
