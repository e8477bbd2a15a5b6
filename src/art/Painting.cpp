/*
 * Holds the tools for painting pictures. paintPicture prepares the image, the coordinates and a
 * painter on a pool thread, and the other functions draw with such a painter. The filled shapes
 * count on its missing pen, since a pen would outline them. Wood is made from seeded noise that
 * picks shades from a colour table.
 */
#include "art/Painting.h"

#include "art/TableStyle.h"
#include "engine/core/Random.h"

#include <QPainterPath>
#include <QSemaphore>
#include <QThreadPool>

#include <numbers>

namespace korvi::art {
namespace {

/// Wavers smoothly between 0 and 1, about once a unit. For positions from 0 on.
class Noise {
public:
    explicit Noise(Random& random) {
        for (double& knot : knots_) knot = random.value();
    }

    double operator()(double position) const {
        // Truncation finds the knot before only for positions from 0 on. The knots repeat every
        // 127 units: position 130.5 takes half of knot 3 and half of knot 4.
        const int before = static_cast<int>(position);
        const double way = position - before, from = knots_[before % count], to = knots_[(before + 1) % count];
        // The weight is flat at both ends, so the curve has no kinks at the knots.
        return from + (to - from) * way * way * (3 - 2 * way);
    }

private:
    static constexpr int count = 127;
    double knots_[count] = {};
};

/// From the grain's colour, through the wood's, to a little lighter.
QList<QRgb> woodShades(const QColor& wood, const QColor& grain) {
    constexpr float woodAt = 150;
    QList<QRgb> shades;
    // One shade for each value of a pixel's byte. Level 150 is the plain wood, and 255 is 0.7 of
    // the way to the lighter shade.
    for (int level = 0; level < 256; ++level) {
        const auto shade = static_cast<float>(level);
        const Color color = shade < woodAt ? korvi::mix(toColor(grain), toColor(wood), shade / woodAt)
                                           : korvi::mix(toColor(wood), toColor(wood.lighter(135)), shade / woodAt - 1);
        shades.append(QColor::fromRgbF(color.r, color.g, color.b).rgb());
    }
    return shades;
}

} // namespace

QImage paintPicture(QSize pixels, const QRectF& window, const std::function<void(QPainter&)>& paint) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Outside its pool, Qt hands every few lines of every shape to a pool thread, which costs far more than the paint.
    QSemaphore done;
    QThreadPool::globalInstance()->start([&] {
        // Declared before the painter so that it is destroyed after it: the caller wakes only when
        // the painter has let go of the image.
        const QSemaphoreReleaser releaser(done);
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.setPen(Qt::NoPen);
        // A point first loses the window's top left corner and is then scaled to pixels, although
        // the calls stand the other way round.
        painter.scale(pixels.width() / window.width(), pixels.height() / window.height());
        painter.translate(-window.topLeft());
        paint(painter);
    });
    // The wait also keeps the captured references valid while the pool thread uses them.
    done.acquire();
    return image;
}

QColor faded(QColor color, double opacity) {
    // Replaces the colour's alpha and does not scale it, which is why paintGlow multiplies by
    // alphaF() itself.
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
    // The strokes overlap more toward the line: one layer of 0.09 at the outer edge, five in the
    // middle, together about 0.38.
    for (const double spread : {9.0, 7.0, 5.0, 3.5, 2.2})
        painter.strokePath(path, QPen(faded(color, 0.09), width * spread, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.strokePath(path, QPen(color.lighter(140), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void paintWood(QPainter& painter, const QRectF& area, const QColor& wood, const QColor& grain, unsigned seed) {
    constexpr int length = 160, breadth = 64; // pixels; stretched along the grain
    Random random(seed);
    // All four draw from one generator, so changing their order changes the figure that a seed
    // gives.
    const Noise broad(random), fine(random), wander(random), flecks(random);
    QImage image(length, breadth, QImage::Format_Indexed8);
    image.setColorTable(woodShades(wood, grain));
    for (int y = 0; y < breadth; ++y) {
        for (int x = 0; x < length; ++x) {
            // Shifts the rows by up to 9, so the grain lines bend slowly along x.
            const double level = y + 9 * wander(x * 0.035 + y * 0.012);
            // The weights add up to 1, which keeps the index within a byte. The factor 37.7 sends
            // neighbouring rows to distant parts of the noise, so the flecks do not join into
            // bands.
            const double lightness =
                0.42 * broad(level * 0.14) + 0.4 * fine(level * 0.8) + 0.18 * flecks(x * 0.3 + y * 37.7);
            image.scanLine(y)[x] = static_cast<uchar>(lightness * 255);
        }
    }
    painter.drawImage(area, image);
}

QPainterPath star(QPointF centre, int points, double outerRadius, double innerRadius) {
    QPolygonF corners;
    // Corners alternate between the two radii, the first pointing straight up. Two points with
    // equal radii give a diamond.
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
