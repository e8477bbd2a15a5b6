/*
 * Keeps the settings as one JSON object in memory, read from disk once and written back whole.
 * Changes only mark the object as changed; `save` writes it if marked, and the destructor saves a
 * last time.
 */
#include "platform/Preferences.h"

#include "engine/Engine.h"
#include "platform/Files.h"

namespace korvi::platform {

Preferences& preferences() { return engine().service<Preferences>(); }

Preferences::Preferences() : path_(folders().data + "/preferences.jsonl") {
    // Lines that do not parse to an object are skipped, and of two lines with the same key the
    // later wins.
    for (const QByteArray& line : readFile(path_).value_or("").split('\n'))
        if (const Json entry = parseJson(line); entry.is_object()) values_.update(entry);
}

Preferences::~Preferences() {
    try {
        save();
    } catch (const std::exception& error) { // the run is ending: unsaved changes must not stop it
        Log::error(QString("Could not save the preferences: ") + error.what());
    }
}

int Preferences::getInt(const QString& key, int fallback) const {
    return jsonField(values_, qUtf8Printable(key), fallback);
}

float Preferences::getFloat(const QString& key, float fallback) const {
    return jsonField(values_, qUtf8Printable(key), fallback);
}

QString Preferences::getString(const QString& key, const QString& fallback) const {
    return jsonField(values_, qUtf8Printable(key), fallback);
}

void Preferences::set(const QString& key, const Json& value) {
    // A new key starts as null, so storing a number or text there counts as a change.
    Json& stored = values_[key.toStdString()];
    changed_ = changed_ || stored != value;
    stored = value;
}

// The erasure stands first, since `||` would skip it when a change is already pending.
void Preferences::remove(const QString& key) { changed_ = values_.erase(key.toStdString()) > 0 || changed_; }

void Preferences::removeAll() {
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

void Preferences::save() {
    if (!changed_) return;
    QByteArray lines;
    for (const auto& [key, value] : values_.items()) lines += jsonText(Json::object({{key, value}})).toUtf8() + '\n';
    // A failed write leaves the mark set, so the next `save` tries again.
    changed_ = !replaceFile(path_, lines);
}

} // namespace korvi::platform
