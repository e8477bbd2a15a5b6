#pragma once

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace korvi {

/// The values of `assets/settings.json`, with the player's own file laid over them.
class Settings {
public:
    Settings();

    void overlay(const Json& values) { values_.merge_patch(values); }

    /// By dotted path. A laid-over value of the wrong type gives way to the packed one.
    template <class T>
    T get(const QString& path) const {
        T value{};
        if (!fromJson(find(values_, path), value) && !fromJson(find(defaults_, path), value))
            Log::fault("No such setting: " + path);
        return value;
    }

private:
    static Json find(const Json& root, const QString& path);

    Json defaults_;
    Json values_;
};

Settings& settings();

template <class T>
T setting(const QString& path) {
    return settings().get<T>(path);
}

} // namespace korvi
