#include "localization/Utility.h"

#include "localization/ChanakyaTable.h"

#include <span>

namespace korvi::Utility {
namespace {

constexpr QChar shortI(0x093F);
constexpr QChar shortIGlyph(0x00E7);
constexpr QChar halant(0x094D);
constexpr QStringView reph = u"\u0930\u094D";
constexpr QChar rephGlyph(0x00FC);
constexpr QStringView vowelSigns = u"\u093E\u093F\u0940\u0941\u0942\u0943\u0947\u0948\u094B\u094C\u0902:\u0901\u0945";

/// Their ra and halant only look like a reph.
constexpr Replacement falseRephs[] = {
    {u"\u0936\u094D\u0930\u094D\u092F", u"\u0178\u00D8"},
    {u"\u0924\u094D\u0930\u094D\u092F", u"\u02DC\u00D8"},
};

constexpr Replacement fixUps[] = {
    // The reph glyph goes behind a vowel sign, and joins an anusvara.
    {u"\u00FC\u00E8", u"\u00E8\u00FC"},
    {u"\u00FC\u00F4", u"\u00F4\u00FC"},
    {u"\u00FC\u00E6", u"\u00E6\u00FC"},
    {u"\u00FC\u00B4", u"Z"},
    {u"\u00F7 \u00FC", u"\u00F7\u00FC"},
    // The short i goes before a letter with a nukta.
    {u"\u00C7\u00E7\u00B8", u"\u00E7\u00C7\u00B8"},
    {u"\u00C9\u00E7\u00B8", u"\u00E7\u00C9\u00B8"},
    {u"\u00C8\u00A4\u00E7\u00B8", u"\u00E7\u00C8\u00B8\u00A4"},
    // Pairs that the rows above have made.
    {u"\u00FC\u00E8", u"\u00E8\u00FC"},
    {u"\u00FC\u00E6", u"\u00E6\u00FC"},
    // Glyphs that the font keeps at other codes.
    {u"\u017D", u"y"},
    {u"\u20AC", u"v"},
    {u"n", u"_"},
    {u"\u008D", u"x"},
    {u":", u"\u00D1"},
    {u"_", u"~"},
};

/// No row's target can form its source anew, so one pass a row is enough.
void replaceAll(QString& text, std::span<const Replacement> rows) {
    for (const auto& [source, target] : rows)
        text.replace(QStringView(source).toString(), QStringView(target).toString());
}

QChar charAt(const QString& text, qsizetype index) { return index < text.size() ? text[index] : QChar(); }

void moveShortI(QString& text) {
    for (qsizetype sign = text.indexOf(shortI); sign >= 1;) {
        qsizetype start = sign - 1;
        const QString consonant = text.at(start);
        text.replace(consonant + shortI, shortIGlyph + consonant);
        while (start >= 2 && text[start - 1] == halant) {
            start -= 2;
            const QString halfLetter = text.at(start) + QString(halant);
            text.replace(halfLetter + shortIGlyph, shortIGlyph + halfLetter);
        }
        sign = text.indexOf(shortI, start + 1);
    }
}

void moveReph(QString& text) {
    for (qsizetype at = text.indexOf(reph); at >= 1; at = text.indexOf(reph)) {
        const qsizetype first = at + reph.size();
        qsizetype last = first;
        while (vowelSigns.contains(charAt(text, last))) ++last;
        while (charAt(text, last + 1) == halant) last += 2;
        const QString cluster = text.mid(first, last - first + 1);
        text.replace(reph.toString() + cluster, cluster + rephGlyph);
    }
}

} // namespace

QString ConvertToChanakya(const QString& text) { return text.isEmpty() ? QString() : Replace_Symbols(text); }

QString Replace_Symbols(QString text) {
    moveShortI(text);
    text += "  "; // a reph at the very end still has something to move behind
    replaceAll(text, falseRephs);
    moveReph(text);
    text.chop(2);
    replaceAll(text, glyphTable);
    replaceAll(text, fixUps);
    return text;
}

} // namespace korvi::Utility
