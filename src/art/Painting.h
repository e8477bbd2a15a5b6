#pragma once

#include <QImage>
#include <QPainter>

#include <functional>

/// What the painters of the table's pictures share.
namespace korvi::art {

/// A see-through picture of that many pixels, painted without a pen and in the coordinates of `window`.
QImage paintPicture(QSize pixels, const QRectF& window, const std::function<void(QPainter&)>& paint);

QColor faded(QColor color, double opacity);
QLinearGradient ramp(QPointF from, QPointF to, const QGradientStops& stops);
void fillCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush);
/// Fades from the colour at the centre to nothing at the radius.
void paintGlow(QPainter& painter, QPointF centre, double radius, const QColor& color);
/// A bright line inside its own haze.
void paintNeon(QPainter& painter, const QPainterPath& path, const QColor& color, double width);
/// The grain runs along x. The same seed gives the same figure.
void paintWood(QPainter& painter, const QRectF& area, const QColor& wood, const QColor& grain, unsigned seed);
QPainterPath star(QPointF centre, int points, double outerRadius, double innerRadius);

} // namespace korvi::art
