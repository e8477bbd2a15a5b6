#include "art/Painting.h"

#include "engine/core/Random.h"

#include <QPainterPath>

#include <numbers>

namespace korvi::art {

QImage paintPicture(QSize pixels, const QRectF& window, const std::function<void(QPainter&)>& paint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.scale(pixels.width() / window.width(), pixels.height() / window.height());
    painter.translate(-window.topLeft());
    paint(painter);
    painter.end();
    return image;
}

QColor faded(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(opacity));
    return color;
}

QLinearGradient ramp(QPointF from, QPointF to, const QGradientStops& stops) {
    QLinearGradient gradient(from, to);
    gradient.setStops(stops);
    return gradient;
}

void fillCircle(QPainter& painter, QPointF centre, double radius, const QBrush& brush) {
    painter.setBrush(brush);
    painter.drawEllipse(centre, radius, radius);
}

void paintGlow(QPainter& painter, QPointF centre, double radius, const QColor& color) {
    QRadialGradient gradient(centre, radius);
    gradient.setStops({{0, color}, {0.4, faded(color, color.alphaF() * 0.4)}, {1, faded(color, 0)}});
    fillCircle(painter, centre, radius, gradient);
}

void paintNeon(QPainter& painter, const QPainterPath& path, const QColor& color, double width) {
    for (const double spread : {9.0, 7.0, 5.0, 3.5, 2.2})
        painter.strokePath(path, QPen(faded(color, 0.09), width * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(color.lighter(140), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintWood(QPainter& painter, const QRectF& area, const QColor& wood, const QColor& grain, unsigned seed) {
    constexpr int broadStreaks = 14, fineStreaks = 70, bends = 7;
    Random random(seed);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, wood);
    for (int streak = 0; streak < broadStreaks + fineStreaks; ++streak) {
        const bool isBroad = streak < broadStreaks;
        const double level = area.top() + area.height() * random.value();
        const auto wander = [&] { return level + area.height() * random.range(-0.05f, 0.05f); };
        QPainterPath path({area.left(), wander()});
        for (int bend = 1; bend <= bends; ++bend) {
            const double x = area.left() + area.width() * bend / bends, half = area.width() / bends / 2;
            const double y = wander();
            path.cubicTo({x - half, path.currentPosition().y()}, {x - half, y}, {x, y});
        }
        const QColor color = streak % 3 == 0 ? wood.lighter(145) : grain;
        const double width = area.height() * (isBroad ? 0.12 : 0.013);
        painter.strokePath(path, QPen(faded(color, random.range(0.06f, isBroad ? 0.2f : 0.34f)), width));
    }
    painter.restore();
}

QPainterPath star(QPointF centre, int points, double outerRadius, double innerRadius) {
    QPolygonF corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double angle = std::numbers::pi * corner / points;
        corners << centre + QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 ? innerRadius : outerRadius);
    }
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

} // namespace korvi::art
