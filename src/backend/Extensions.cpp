/*
 * Turns numbers into text for display and cuts pictures to a square, without keeping any state
 * between calls.
 */
#include "backend/Extensions.h"

#include <QLocale>

namespace korvi::KorviPool::Extensions {

QString ToStringAbb(std::int64_t number, bool) {
    constexpr std::pair<std::int64_t, char> units[] = {
        {1'000'000'000'000, 'T'}, {1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    // Runs from the largest unit down, so the first threshold reached is the right one. Amounts
    // below 1,000, negative ones included, fall through to plain digits.
    for (const auto& [threshold, letter] : units) {
        if (number < threshold) continue;
        const std::int64_t tenth = threshold / 10;
        const float value = static_cast<float>(number) / static_cast<float>(tenth) / 10;
        // Rounds to one decimal: 1,250 gives 12.5 tenths, then 12, so "1.2K"; 1,960 gives 20, so
        // "2K". The unit is already chosen, so 999,999 becomes "1000K".
        const double tenths = std::nearbyint(static_cast<double>(value) * 10); // halves go to even
        return QString::number(tenths / 10, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1) + letter;
    }
    return QString::number(number);
}

QString ToStringGrouped(std::int64_t number) { return QLocale(QLocale::English).toString(qlonglong{number}); }

int SaturateToInt(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    // Clamps before the cast, so 3,000,000,000 becomes 2,147,483,647 instead of wrapping.
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

Texture GetCroppedImage(const QString& img) {
    return GetCroppedImage(Texture::decode(QByteArray::fromBase64(img.toLatin1())));
}

Texture GetCroppedImage(const Texture& picture) {
    const QImage image = picture.image();
    const int side = std::min(image.width(), image.height());
    return Texture(image.copy(0, 0, side, side).convertToFormat(QImage::Format_RGBA8888));
}

bool Contains(const QString& source, const QString& toCheck, Qt::CaseSensitivity comp) {
    return !source.isNull() && source.contains(toCheck, comp);
}

} // namespace korvi::KorviPool::Extensions
