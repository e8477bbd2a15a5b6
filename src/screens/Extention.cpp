/*
 * Turns short marked-up segments into rich text, and hex digits into a colour. Extention::Color
 * cuts the input at each ";" and passes the text through Emoji, FontColor and FontStyle in that
 * order, which puts the style tag outside the colour tag.
 */
#include "screens/Extention.h"

#include <QHash>
#include <QRegularExpression>

namespace korvi {
namespace {

const QHash<QString, QString> Emojis{
    {"love", "\u2764"},
    {"sniper", "(\u3000-_\uFF65) \uFE3B\u30C7\u2550\u4E00 \u25B8"},
    {"bug", "\u00AF\\_(\u30C4)_/\u00AF"},
};

const QHash<QString, QString> Colors{
    {"red", "FF0000"},       {"yellow", "FFEB04"},     {"green", "00FF00"}, {"blue", "0000FF"},   {"cyan", "00FFFF"},
    {"magenta", "FF00FF"},   {"orange", "FFA500"},     {"olive", "808000"}, {"purple", "800080"}, {"darkred", "8B0000"},
    {"darkgreen", "006400"}, {"darkorange", "FF8C00"}, {"gold", "FFD700"},
};

const QStringList RainBowColors{"FF0000", "FFA500", "FFEB04", "00FF00", "0000FF", "8B00FF"};
const QStringList styles{"b", "i"};

QString inColor(const QString& text, const QString& digits) { return "<color=#" + digits + '>' + text + "</color>"; }

QString inRainbow(const QString& text) {
    QString result;
    qsizetype position = 0;
    // Going by code points keeps a surrogate pair in one tag. The seventh character starts again
    // at red, as 6 % 6 is 0.
    for (const char32_t character : text.toUcs4())
        result += inColor(QString::fromUcs4(&character, 1), RainBowColors[position++ % RainBowColors.size()]);
    return result;
}

} // namespace

QString Extention::Color(const QString& input) {
    static const QRegularExpression segment(R"(([^;:]*)\:?([^;:]*)\:?([^;:]*)\:?([^;:]*)\;)");
    QString result;
    for (const QRegularExpressionMatch& match : segment.globalMatch(input)) {
        // The list begins with the whole match, whose ";" keeps it from equalling any keyword. The
        // text itself comes next and counts as a keyword too: "red;" gives the word red in red.
        const QStringList groups = match.capturedTexts();
        const QString value = Emoji::GetEmoji(match.captured(1), match.captured(1));
        result += FontStyle::GetStyledText(FontColor::GetColorfulText(value, groups), groups);
    }
    return result;
}

QString Emoji::GetEmoji(const QString& text, const QString& emoji) {
    const auto figure = Emojis.find(emoji.trimmed());
    // All spaces move to the front: " bug " gives two spaces and then the figure.
    return figure == Emojis.end() ? text : QString(text.count(' '), ' ') + *figure;
}

QString FontColor::GetColorfulText(const QString& text, const QStringList& groups) {
    for (const QString& group : groups) {
        if (Colors.contains(group)) return inColor(text, Colors[group]);
        if (group == "rainbow") return inRainbow(text);
    }
    return text;
}

QString FontStyle::GetStyledText(const QString& text, const QStringList& groups) {
    for (const QString& group : groups)
        if (styles.contains(group)) return '<' + group + '>' + text + "</" + group + '>';
    return text;
}

std::optional<Color> StringEx::ToColor(const QString& color) {
    static const QRegularExpression form(R"(\A#?([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?\z)");
    const auto match = form.match(color);
    if (!match.hasMatch()) return std::nullopt;
    // Six digits get "FF" appended and so become opaque: "#FF8000" is read as FF8000FF, which
    // gives 1, about 0.5, 0 and 1.
    const uint rgba = (match.captured(1) + (match.hasCaptured(2) ? match.captured(2) : "FF")).toUInt(nullptr, 16);
    return Color(rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF) / 255.0f;
}

} // namespace korvi
