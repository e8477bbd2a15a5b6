#pragma once

#include "engine/render/Model.h"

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
/// Where an object ball lies in a rack that is only for show.
Vec3 displayRackSpot(int ballId);

/// The soft dark spot under a ball.
Model::Piece ballShadowModel();
/// A soft sheen, on a picture as wide as a ball.
Texture ballHighlightPicture();

} // namespace korvi
