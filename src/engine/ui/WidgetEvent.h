#pragma once

#include "engine/core/Event.h"

namespace korvi {
class Owner;
}

namespace korvi::ui {

/// Expires when the current scene gives way to the next.
Lifetime currentScene();

/// An event of a widget. Widgets outlive scenes, so a subscription to one could outlive whatever it was for: only
/// an owner can subscribe, with `listen`, and every subscription also ends with the scene in which it was made.
template <class... Args>
class WidgetEvent {
public:
    void raise(Args... args) {
        dropPastScene();
        event_.raise(args...);
    }
    bool hasSubscribers() {
        dropPastScene();
        return event_.hasSubscribers();
    }

private:
    friend class korvi::Owner;

    Subscription subscribe(Callback<Args...> handler) {
        dropPastScene();
        scene_ = currentScene();
        return event_.subscribe(std::move(handler));
    }
    // All subscriptions on hand were made in `scene_`, so once it has ended they all go.
    void dropPastScene() {
        if (scene_.expired()) event_.clear();
    }

    Event<Args...> event_;
    Lifetime scene_;
};

} // namespace korvi::ui
