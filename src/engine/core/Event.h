#pragma once

#include "engine/core/Callback.h"

#include <vector>

namespace korvi {

/// Lets a subscription be ended early. Dropping it changes nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> subscribed) : subscribed_(std::move(subscribed)) {}

    void cancel() const {
        if (const auto subscribed = subscribed_.lock()) *subscribed = false;
    }
    /// Cancelled, or its event is gone.
    bool ended() const {
        const auto subscribed = subscribed_.lock();
        return !subscribed || !*subscribed;
    }

private:
    std::weak_ptr<bool> subscribed_;
};

/// A multicast event; subscribe with `Owner::listen`. A raise delivers, in order of subscription, to those
/// subscribed when it began whose owners still live. A handler may subscribe, cancel or destroy the event.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription subscribe(Callback<Args...> handler) {
        prune();
        const auto& slot = slots_.emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
        return Subscription(std::shared_ptr<bool>(slot, &slot->subscribed));
    }

    void raise(Args... args) {
        prune();
        const auto receivers = slots_;
        for (const auto& slot : receivers) slot->handler(args...);
    }

    bool hasSubscribers() {
        prune();
        return !slots_.empty();
    }

    void clear() { slots_.clear(); }

private:
    struct Slot {
        Callback<Args...> handler;
        bool subscribed = true;
    };

    void prune() {
        std::erase_if(slots_, [](const auto& slot) { return !slot->subscribed || !slot->handler; });
    }

    std::vector<std::shared_ptr<Slot>> slots_;
};

} // namespace korvi
