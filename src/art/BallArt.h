#pragma once

#include "engine/core/Texture.h"
#include "engine/math/Math.h"

class QPainter;

namespace korvi {

/// All sixteen balls from above, unlit, for `SphereRenderer`.
Texture ballSheet();
/// Where a ball lies on the sheet, in fractions.
Rect ballSheetArea(int ballId);
/// One lit ball with its number.
Texture ballIcon(int ballId);
/// One lit ball without its number, which needs no font.
void paintBall(QPainter& painter, QPointF centre, double radius, int ballId);
/// The soft dark spot under a ball, which covers half its width.
Texture ballShadowPicture();
Texture ballHighlightPicture();

} // namespace korvi
