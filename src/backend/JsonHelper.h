#pragma once

#include <QString>

namespace korvi {

struct JsonHelper {
    static constexpr const char* INDENT_STRING = "    ";

    /// One value a line, indented. Works character by character, so broken JSON will do.
    static QString FormatJson(const QString& text);
    /// For the log: the text with its tokens and passwords masked.
    static QString withoutSecrets(QString text);
};

namespace API::Extensions {

inline QString Beautify(const QString& json) { return JsonHelper::FormatJson(json); }

} // namespace API::Extensions
} // namespace korvi
