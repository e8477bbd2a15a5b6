#pragma once

#include "engine/core/Json.h"

#include <QHash>

namespace korvi {

struct KeyValue {
    QString key;
    QString value;
    KORVI_FIELDS(key, value)
};

/// One language file.
class Language {
public:
    static constexpr const char* MISSING_TEXT = "Missing Text";

    QString name;
    bool isRTL = false;
    std::vector<KeyValue> data;
    KORVI_FIELDS(name, isRTL, data)

    /// Indexes `data`. Of two entries with one key, the first wins.
    void CreateDictionary();
    bool ContainsKey(const QString& key) const { return dictionary.contains(key); }
    QString GetValue(const QString& key) const { return dictionary.value(key, MISSING_TEXT); }
    int GetKeyCount() const { return static_cast<int>(dictionary.size()); }

private:
    QHash<QString, QString> dictionary;
};

} // namespace korvi
