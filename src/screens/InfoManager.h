#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// An information window that is opened by its name. Its widgets are the overlay "info.<infoName>" with
/// ".text" and ".close"; `InfoWindow` in QML shows them.
class InfoManager : public Component {
public:
    explicit InfoManager(const QString& name);

    const QString infoName;

    /// When the window is closed, the operation named `message` is called on the sender's object.
    static void Open(const QString& infoName, Handle<Component> sender = {}, const QString& message = {},
                     const QString& info = {});
    /// An empty `info` keeps the window's own text.
    void OpenWindow(Handle<Component> newSender, const QString& newMessage, const QString& info);
    void CLose();

private:
    void onCreate() override;

    static inline std::vector<Handle<InfoManager>> instances;
    Handle<Component> sender;
    QString message;
    ui::Overlay window;
    ui::Label infoText;
    ui::Button closeButton;
};

} // namespace korvi
