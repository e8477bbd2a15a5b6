#pragma once

#include <QString>

#include <optional>

namespace korvi {

/// The digits 0 to 9 of a text, joined: "5,000 Coins" is 5000. Empty when there is none, or too many.
inline std::optional<int> numberFromDigits(QString text) {
    bool fits = false;
    const int number = text.removeIf([](QChar letter) { return letter < u'0' || letter > u'9'; }).toInt(&fits);
    return fits ? std::optional(number) : std::nullopt;
}

} // namespace korvi
