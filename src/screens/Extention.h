#pragma once

#include "engine/math/Math.h"

#include <QStringList>

#include <optional>

// Rich text for diagnostic lines.
namespace korvi {

namespace Extention {
/// "Got it:green:b;" gives the text in a colour tag inside a bold tag. What follows the last ";" is dropped.
QString Color(const QString& input);
} // namespace Extention

namespace Emoji {
/// When `emoji` is one of the known words, the spaces of `text` followed by its figure; otherwise `text`.
QString GetEmoji(const QString& text, const QString& emoji);
} // namespace Emoji

namespace FontColor {
/// In the colour of the first group that names one, or "rainbow".
QString GetColorfulText(const QString& text, const QStringList& groups);
} // namespace FontColor

namespace FontStyle {
/// In the style of the first group that is "b" or "i".
QString GetStyledText(const QString& text, const QStringList& groups);
} // namespace FontStyle

namespace StringEx {
/// From RRGGBB or RRGGBBAA, with or without a "#".
std::optional<korvi::Color> ToColor(const QString& color);
} // namespace StringEx

} // namespace korvi
