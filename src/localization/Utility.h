#pragma once

#include <QString>

namespace korvi::Utility {

/// A Unicode Hindi text as the character codes of the Chanakya display font, whose glyphs sit on 8-bit codes and
/// are written in the order in which they are drawn.
QString ConvertToChanakya(const QString& text);
QString Replace_Symbols(QString text);

} // namespace korvi::Utility
