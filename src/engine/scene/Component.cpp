/*
 * Drives a component's life: created once, when its object is first active, then switched between
 * running and stopped as its own flag and its object's activity change.
 */
#include "engine/scene/Component.h"

namespace korvi {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation or while scenes are being built, only the flag is stored.
    if (created_ && !scenes().isBuilding()) refresh();
}

void Component::destroy() {
    destroyed_ = true;
    endActivity();
    scenes().hasDestroyed_ = true;
}

void Component::onSubscribed(const Subscription& subscription) {
    if (enabling_) whileEnabled_.push_back(subscription);
}

void Component::create() {
    // `enabled_` is not asked, so a disabled component is created too.
    if (created_ || destroyed_ || !object_->activeInHierarchy()) return;
    created_ = true;
    contain([&] { onCreate(); });
}

void Component::refresh() {
    create();
    // Checked after `create`, because `onCreate` may destroy the component.
    if (!destroyed_) setRunning(created_ && enabled_ && object_->activeInHierarchy());
}

void Component::setRunning(bool running) {
    if (std::exchange(running_, running) == running) return;
    // Subscriptions made during `onEnable` are collected and end at the next stop.
    enabling_ = running;
    if (running) {
        contain([&] { onEnable(); });
        enabling_ = false;
    } else {
        // The list is emptied first, so cancelling cannot disturb the loop.
        for (const Subscription& subscription : std::exchange(whileEnabled_, {})) subscription.cancel();
        contain([&] { onDisable(); });
    }
}

void Component::receive(const QString& operation) {
    // Looping over a copy lets a call change the operations.
    const auto exposed = operations_;
    for (const auto& [name, call] : exposed)
        if (name == operation) call();
}

} // namespace korvi
