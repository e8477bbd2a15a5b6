#pragma once

#include "engine/core/Event.h"

namespace korvi {
class Owner;
}

namespace korvi::ui {

/// An event of a widget, as one model or the registry offers it. The widget outlives scenes, so a subscription to
/// it could outlive whatever it was for: only an owner can subscribe, with `listen`. The subscription ends with its
/// owner, and also with the model it was made through (the registry's events last the run).
template <class... Args>
class WidgetEvent {
public:
    WidgetEvent(Event<Args...>& shared, std::vector<Subscription>& madeThrough)
        : shared_(shared), madeThrough_(madeThrough) {}
    WidgetEvent(const WidgetEvent&) = delete;
    WidgetEvent& operator=(const WidgetEvent&) = delete;

    /// As if the player had done it.
    void raise(Args... args) { shared_.raise(args...); }

private:
    friend class korvi::Owner;

    Subscription subscribe(Callback<Args...> handler) {
        std::erase_if(madeThrough_, [](const Subscription& made) { return made.ended(); });
        return madeThrough_.emplace_back(shared_.subscribe(std::move(handler)));
    }

    Event<Args...>& shared_;
    std::vector<Subscription>& madeThrough_;
};

} // namespace korvi::ui
