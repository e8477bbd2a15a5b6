#include "backend/JsonHelper.h"

#include <QRegularExpression>

namespace korvi {

QString JsonHelper::FormatJson(const QString& text) {
    constexpr int deepestIndent = 16; // a hostile reply of nothing but brackets must not fill the memory
    QString formatted;
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    const auto startLine = [&] { formatted += '\n' + QString(INDENT_STRING).repeated(std::min(depth, deepestIndent)); };
    for (const QChar character : text) {
        if (character == '"' && !escaped) inString = !inString;
        escaped = character == '\\' && !escaped;
        if (!inString && (character == '}' || character == ']')) {
            depth = std::max(0, depth - 1);
            startLine();
        }
        formatted += character;
        if (inString) continue;
        const bool opens = character == '{' || character == '[';
        if (opens) ++depth;
        if (opens || character == ',') startLine();
        if (character == ':') formatted += ' ';
    }
    return formatted;
}

QString JsonHelper::withoutSecrets(QString text) {
    // The closing quote is optional, because a reply may be cut off inside the value.
    static const QRegularExpression secret(
        R"re(("(?:sessionToken|password|deviceToken)"\s*:\s*)"(?:[^"\\]++|\\.)*+"?)re");
    return text.replace(secret, R"(\1"***")");
}

} // namespace korvi
