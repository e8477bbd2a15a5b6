#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace korvi {

/// Anything that can be held by a `Handle` and that subscriptions, callbacks and routines end with.
/// Wherever a function is asked for, a lambda or a member function of the owner will do.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    /// Makes a callback that does nothing once this owner has ended.
    template <class Function>
    auto bind(Function function) {
        return Bound<Function>{activity_, std::move(function)};
    }
    template <class Member, class Class>
    auto bind(Member Class::*method) {
        return bind(std::bind_front(method, static_cast<Class*>(this)));
    }

    /// Subscribes for the owner's life or, inside a component's `onEnable`, until it is disabled. Takes an `Event`
    /// or a widget model's event, which also ends with the model.
    template <class Source, class Function>
    Subscription listen(Source& event, Function handler) {
        Subscription subscription = event.subscribe(bind(std::move(handler)));
        onSubscribed(subscription);
        return subscription;
    }

    /// Runs the routine up to its first wait, and on from there while this owner lives.
    RoutineHandle start(Routine routine);
    /// Stops what `handle` refers to, then starts the routine and keeps it there.
    void restart(RoutineHandle& handle, Routine routine);
    /// Calls the function after that many seconds of game time.
    template <class Function>
    RoutineHandle after(double delay, Function function) {
        return start(callAfter(delay, bind(std::move(function))));
    }
    void stopAllRoutines();

    Lifetime existence() const { return existence_; }

protected:
    /// Ends subscriptions, callbacks and routines ahead of destruction; handles still reach the object.
    void endActivity() { activity_.reset(); }
    void endExistence() { existence_.reset(); }

private:
    virtual void onSubscribed(const Subscription&) {}
    static Routine callAfter(double delay, Callback<> callback);

    std::shared_ptr<const void> existence_ = std::make_shared<char>();
    std::shared_ptr<const void> activity_ = std::make_shared<char>();
};

} // namespace korvi
