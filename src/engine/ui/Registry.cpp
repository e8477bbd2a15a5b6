/*
 * Holds one state per widget name, made when a QML control (`get`) or a model (`claim`) first asks
 * for it. States are never erased from the map: when the last model lets go, the state is reset
 * and stays, so the pointer QML holds remains good.
 */
#include "engine/ui/Registry.h"

#include "engine/Engine.h"

#include <QQmlEngine>

namespace korvi::ui {

Registry& registry() { return engine().service<Registry>(); }

WidgetState& Registry::stateOf(const QString& name) {
    auto& state = states_[name];
    if (!state) {
        state = std::make_unique<WidgetState>(name);
        // QML may otherwise take over a parentless object that an invokable returns and delete it
        // while `states_` still owns it.
        QQmlEngine::setObjectOwnership(state.get(), QQmlEngine::CppOwnership);
    }
    return *state;
}

WidgetState* Registry::get(const QString& name) {
    if (name.isEmpty()) return nullptr;
    WidgetState& state = stateOf(name);
    state.hasControl = true;
    return &state;
}

WidgetState& Registry::claim(const QString& name) {
    WidgetState& state = stateOf(name);
    ++state.modelCount;
    return state;
}

void Registry::release(WidgetState& state) {
    if (--state.modelCount > 0) return;
    // `reset` changes `visible` without touching this list, so the name has to go here.
    openOverlays.removeAll(state.name);
    state.reset();
}

WidgetState* Registry::findClaimed(const QString& name) const {
    const auto found = states_.find(name);
    // A state outlives its models, so being in the map is not enough.
    return found != states_.end() && found->second->modelCount > 0 ? found->second.get() : nullptr;
}

void Registry::forgetControls() {
    for (const auto& [name, state] : states_) state->hasControl = false;
}

QStringList Registry::mismatches() const {
    QStringList found;
    for (const auto& [name, state] : states_) {
        if (state->hasControl && state->modelCount == 0) found.append(name + " has no model");
        if (!state->hasControl && state->modelCount > 0) found.append(name + " has no control");
    }
    return found;
}

} // namespace korvi::ui
