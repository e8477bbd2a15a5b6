#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// One named message to the components of one object.
struct Sender {
    QString message;
    Handle<Component> sender;

    void SendMessage() const {
        if (sender) sender->object().sendMessage(message);
    }
};

/// Acts when the button of that name is pressed, without waiting for the release.
class DownButton : public Component {
public:
    explicit DownButton(const QString& name) : button(name) {}

    Event<DownButton&> OnDown;
    std::vector<Sender> senders;

private:
    void onEnable() override {
        listen(button.onPress, [this] {
            for (const Sender& each : senders) each.SendMessage();
            OnDown.raise(*this);
        });
    }

    ui::Button button;
};

} // namespace korvi
