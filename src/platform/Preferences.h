#pragma once

#include "engine/core/Json.h"

namespace korvi::platform {

/// The player's stored settings. Changes reach the disk at `save` and when the run ends. The file holds one
/// entry a line, so damage costs only the entries it touches. Not for secrets.
class Preferences {
public:
    Preferences();
    ~Preferences();

    int getInt(const QString& key, int fallback = 0) const;
    float getFloat(const QString& key, float fallback = 0) const;
    QString getString(const QString& key, const QString& fallback = {}) const;
    bool has(const QString& key) const { return values_.contains(key.toStdString()); }

    void setInt(const QString& key, int value) { set(key, value); }
    void setFloat(const QString& key, float value) { set(key, value); }
    void setString(const QString& key, const QString& value) { set(key, toJson(value)); }
    void remove(const QString& key);
    void removeAll();

    /// Writes nothing when nothing has changed.
    void save();

private:
    void set(const QString& key, const Json& value);

    QString path_;
    Json values_ = Json::object();
    bool changed_ = false;
};

Preferences& preferences();

} // namespace korvi::platform
