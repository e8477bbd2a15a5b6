/*
 * Converts numbers, vectors, impulses and colours to text and back. All number reading goes
 * through `parseNumber`, and vectors and colours pass through `Reading`, which keeps both the
 * readable part and whether it was complete. The lenient readers take the value; the `Try` ones
 * accept it only if whole. Impulses and colours are bracketed records, taken apart by
 * `ConvertDataToStringArray`.
 */
#include "hub/DataManager.h"

#include <charconv>

namespace korvi {
namespace {

constexpr int significantDigits = 7;
// Used in both directions, so each letter and each vector may appear only once.
constexpr std::pair<const char*, Vec3> letterVectors[] = {
    {"z", {0, 0, 0}},  {"r", {1, 0, 0}},  {"u", {0, 1, 0}},  {"f", {0, 0, 1}},
    {"l", {-1, 0, 0}}, {"d", {0, -1, 0}}, {"b", {0, 0, -1}}, {"o", {1, 1, 1}},
};

template <class Number>
std::optional<Number> parseNumber(QStringView text) {
    QByteArray digits = text.trimmed().toLatin1();
    // `from_chars` accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails
    // instead of reading as -5.
    if (digits.startsWith('+') && !digits.startsWith("+-")) digits.remove(0, 1);
    Number number = 0;
    const auto [end, error] = std::from_chars(digits.cbegin(), digits.cend(), number);
    // Comparing `end` refuses trailing characters, as in "12ab"; `isfinite` refuses "inf" and
    // "nan", which `from_chars` accepts for floats.
    if (error != std::errc() || end != digits.cend() || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// A vector or a colour as far as it can be read, and whether that was all of it.
template <class Vector>
struct Reading {
    Vector value{0};
    bool whole = true;

    std::optional<Vector> strict() const { return whole ? std::optional(value) : std::nullopt; }
};

template <class Vector>
Reading<Vector> readComponents(const QStringList& texts) {
    // A wrong number of texts is not whole, even if each can be read. "1" and "2" for a `Vec3`
    // give (1, 2, 0): `value(i)` past the end is an empty text, which does not parse and counts as
    // 0.
    Reading<Vector> reading{Vector(0), texts.size() == Vector::length()};
    for (int i = 0; i < Vector::length(); ++i) {
        const auto component = parseNumber<float>(texts.value(i));
        reading.value[i] = component.value_or(0);
        reading.whole = reading.whole && component;
    }
    return reading;
}

Reading<Vec3> readVector(QString text) {
    for (const auto& [letter, vector] : letterVectors)
        if (text == letter) return {vector};
    // "(1, 2, 3)" is reduced to "1,2,3" before the split.
    return readComponents<Vec3>(text.remove('(').remove(')').remove(' ').split(','));
}

} // namespace

QString DataManager::FloatToString(float number) {
    if (number == 0) return "0"; // without the sign of -0
    std::array<char, 32> digits{};
    // The last byte is kept out of reach and stays zero, which ends the string for `fromLatin1`.
    // With 7 digits, 12345678 comes out as "1.234568E+07".
    std::to_chars(digits.begin(), digits.end() - 1, number, std::chars_format::general, significantDigits);
    return QString::fromLatin1(digits.data()).toUpper();
}

std::optional<int> DataManager::TryParseInt(QStringView text) { return parseNumber<int>(text); }
std::optional<float> DataManager::TryParseFloat(QStringView text) { return parseNumber<float>(text); }

QString DataManager::Vector3ToString(Vec3 vector) {
    // Only an exact match gets a letter: (0, 1, 0) is written "u", while (0, 2, 0) is written in
    // full.
    for (const auto& [letter, known] : letterVectors)
        if (vector == known) return letter;
    return '(' + FloatToString(vector.x) + ", " + FloatToString(vector.y) + ", " + FloatToString(vector.z) + ')';
}

Vec3 DataManager::Vector3FromString(const QString& text) { return readVector(text).value; }
std::optional<Vec3> DataManager::TryVector3FromString(const QString& text) { return readVector(text).strict(); }

QString DataManager::ImpulseToString(const Impulse& impulse) {
    return '[' + Vector3ToString(impulse.point) + ';' + Vector3ToString(impulse.impulse) + ']';
}

Impulse DataManager::ImpulseFromString(const QString& text) {
    const QStringList fields = ConvertDataToStringArray(text);
    // A missing field is an empty text and reads as the zero vector.
    return {Vector3FromString(fields.value(0)), Vector3FromString(fields.value(1))};
}

std::optional<Impulse> DataManager::TryImpulseFromString(const QString& text) {
    const QStringList fields = ConvertDataToStringArray(text);
    const auto point = TryVector3FromString(fields.value(0));
    const auto impulse = TryVector3FromString(fields.value(1));
    // The count refuses a third field, which the two reads above would not notice.
    if (fields.size() != 2 || !point || !impulse) return std::nullopt;
    return Impulse{*point, *impulse};
}

QString DataManager::ColorToString(Color color) {
    QStringList fields;
    for (int i = 0; i < Color::length(); ++i) fields.append(FloatToString(color[i]));
    return '[' + fields.join(';') + ']';
}

Color DataManager::ColorFromString(const QString& text) {
    return readComponents<Color>(ConvertDataToStringArray(text)).value;
}

std::optional<Color> DataManager::TryColorFromString(const QString& text) {
    return readComponents<Color>(ConvertDataToStringArray(text)).strict();
}

QStringList DataManager::ConvertDataToStringArray(const QString& text) {
    const qsizetype end = text.indexOf(']');
    QStringList fields = text.mid(0, end).remove(' ').remove('[').split(';');
    // An unclosed last field may be cut short, so it is dropped: "[r;u" gives only "r". An empty
    // text gives no fields, whereas "[]" gives one empty field.
    if (end < 0) fields.removeLast(); // never closed
    return fields;
}

QStringList DataManager::ConvertArrayDataToStringArray(const QString& text) {
    QStringList records = QString(text).remove(' ').split(']');
    // What follows the last bracket goes: "[a][b" gives "[a]", and for a closed text this is just
    // the empty piece after its end. `split` yields at least one piece, so there is one to remove.
    records.removeLast(); // never closed
    for (QString& record : records) record += ']';
    return records;
}

} // namespace korvi
