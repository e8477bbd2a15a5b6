/*
 * Loads the packed settings into two copies: overlays change `values_`, while `defaults_` stays as
 * loaded for get to fall back on.
 */
#include "engine/core/Settings.h"

#include "engine/Engine.h"
#include "engine/core/Assets.h"

namespace korvi {

Settings::Settings() : defaults_(parseJson(readAsset("settings.json").value_or(""))), values_(defaults_) {}

Json Settings::find(const Json& root, const QString& path) {
    const Json* node = &root;
    for (const QString& name : path.split('.')) {
        const auto child = node->find(name.toStdString());
        // A missing name, or a step into something that is not an object, yields null.
        if (child == node->end()) return {};
        node = &*child;
    }
    return *node;
}

Settings& settings() { return engine().service<Settings>(); }

} // namespace korvi
