#pragma once

#include "engine/Engine.h"
#include "engine/core/Texture.h"

namespace korvi::KorviPool::Extensions {

/// A coin amount as short text: 999, 1.5K, 12M.
QString ToStringAbb(std::int64_t number, bool showDecimal = true);
/// With group separators: 12,345.
QString ToStringGrouped(std::int64_t number);
/// The nearest 32-bit value.
int SaturateToInt(std::int64_t number);

/// The square at the top left of a Base64-encoded picture; empty when it cannot be decoded.
Texture GetCroppedImage(const QString& img);
Texture GetCroppedImage(const Texture& picture);

template <class List>
void Shuffle(List& list) {
    for (auto n = static_cast<int>(list.size()); n > 1; --n) std::swap(list[rng().range(0, n)], list[n - 1]);
}

/// False for a null source.
bool Contains(const QString& source, const QString& toCheck, Qt::CaseSensitivity comp);

} // namespace korvi::KorviPool::Extensions
