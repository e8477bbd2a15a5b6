/*
 * Paints a table's pictures from its style, in the table's own units with the middle of the cloth
 * at the origin. `styled` wraps a paint function as deferred work for a texture. The board picture
 * leaves out light, cushions and emblem, because the model adds those as geometry, while the
 * preview stacks board, cloth and rack into one flat image. Holes and cushions come from the same
 * outline code as the model, so picture and geometry line up.
 */
#include "art/TableArt.h"

#include "art/BallArt.h"
#include "art/Painting.h"
#include "art/TableOutline.h"
#include "engine/core/Random.h"

#include <QPainterPath>

namespace korvi {
namespace {

using namespace art;
using namespace TableLayout;

constexpr QRectF boardArea{-outerHalfLength, -outerHalfWidth, 2 * outerHalfLength, 2 * outerHalfWidth};
constexpr QRectF emblemArea{-emblemSize.x / 2, -emblemSize.y / 2, emblemSize.x, emblemSize.y};
constexpr QSize boardPixels{1604, 896};
constexpr QSize previewPixels{645, 360};

// A painter's y grows downward, so z changes sign. `boardUv` in the model flips it the same way,
// and the two must stay in step or the picture lands mirrored on the rails.
QPointF onBoard(Vec3 point) { return {point.x, -point.z}; }

// The radius shrinks with the inset, which keeps the inner curve parallel to the outer one. An
// inset beyond `cornerRadius` gives square corners instead of a negative radius.
QPainterPath roundedEdge(double inset) {
    QPainterPath path;
    const double radius = std::max(cornerRadius - inset, 0.0);
    path.addRoundedRect(boardArea.adjusted(inset, inset, -inset, -inset), radius, radius);
    return path;
}

// The shadow goes down first, a little larger and shifted by 0.002 in y. `paintBoard` turns the
// painter for each rail, so this shift points to the rail's outer edge on all four sides.
void paintSight(QPainter& painter, QPointF centre, const QColor& metal) {
    painter.fillPath(star(centre + QPointF(0, 0.002), 2, 0.021, 0.014), faded(Qt::black, 0.45));
    painter.fillPath(star(centre, 2, 0.018, 0.0115),
                     ramp(centre - QPointF(0.01, 0.01), centre + QPointF(0.01, 0.01),
                          {{0, Qt::white}, {0.5, metal.lighter(115)}, {1, metal.darker(130)}}));
}

/// The rail whose outer edge lies at y = `reach`, with a sight at each division of the cloth.
void paintRail(QPainter& painter, const TableStyle& style, double clothHalfSpan, double reach, unsigned seed) {
    // The first sight stands one division in from the cloth's end. Half a spacing of slack in the
    // loop's limit keeps rounding from adding one at the far end. On a long rail that gives seven,
    // from -3/4 to +3/4 of `halfLength`.
    constexpr double sightSpacing = halfLength / 4;
    const double halfSpan = clothHalfSpan + cushionWidth + railWidth;
    const QRectF rail(-halfSpan, reach - railWidth, 2 * halfSpan, railWidth);
    paintWood(painter, rail, style.wood, style.grain, seed);
    painter.fillRect(rail, ramp(rail.topLeft(), rail.bottomLeft(),
                                {{0, faded(Qt::black, 0.6)},
                                 {0.05, faded(Qt::black, 0.25)},
                                 {0.09, faded(Qt::white, 0.14)},
                                 {0.3, faded(Qt::white, 0.02)},
                                 {0.8, faded(Qt::black, 0.05)},
                                 {1, faded(Qt::black, 0.2)}}));
    // Added up on purpose: counting whole divisions would round the sights, and so the pictures, differently.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (double x = sightSpacing - clothHalfSpan; x < clothHalfSpan - sightSpacing / 2; x += sightSpacing)
        paintSight(painter, {x, rail.top() + railWidth * 0.4}, style.metal);
}

// Middle pockets are told from corner ones by an x of exactly 0, so their centres must not be
// computed with rounding. A corner plate is pushed outward on both axes, a middle plate on y
// alone.
void paintCasting(QPainter& painter, const Hole& hole, const QColor& metal) {
    const QPointF centre = onBoard(hole.centre);
    const bool isCorner = centre.x() != 0;
    const QPointF outward(isCorner ? std::copysign(1, centre.x()) : 0, std::copysign(1, centre.y()));
    const QPointF half = isCorner ? QPointF(0.165, 0.165) : QPointF(0.125, 0.15);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(centre - half, centre + half).translated(outward * 0.02), 0.01, 0.01);
    painter.strokePath(plate, QPen(faded(Qt::black, 0.5), 0.008));
    QRadialGradient sheen(centre, 0.19);
    sheen.setStops(
        {{0.4, metal.darker(190)}, {0.56, metal.lighter(122)}, {0.66, metal}, {0.82, metal.darker(135)}, {1, metal}});
    painter.fillPath(plate, sheen);
    painter.strokePath(plate, QPen(faded(metal.lighter(150), 0.7), 0.0025));

    // The leather reaches 0.015 past the hole and the dark disc that `paintBoard` adds later
    // reaches 0.004, so a ring 0.011 wide stays visible where the cloth does not cover it.
    const double leatherRadius = hole.radius + 0.015;
    QRadialGradient leather(centre, leatherRadius);
    leather.setStops({{0.8, QColor(0x0b0908)}, {0.92, QColor(0x3a322e)}, {1, QColor(0x0e0b0a)}});
    fillCircle(painter, centre, leatherRadius, leather);
}

// The order matters: the cloth's rectangle covers the inner parts of the castings, and the dark
// discs then reopen the holes in it. Four quarter turns bring the painter back to its first
// direction before the inlay is drawn.
void paintBoard(QPainter& painter, const TableStyle& style) {
    for (unsigned side = 0; side < 4; ++side) {
        const bool isLong = side % 2 == 0;
        paintRail(painter, style, isLong ? halfLength : halfWidth, isLong ? outerHalfWidth : outerHalfLength, side);
        painter.rotate(90);
    }
    const QPainterPath inlay = roundedEdge(railWidth * 0.3);
    if (style.wall == TableStyle::Wall::Neon || style.wall == TableStyle::Wall::City)
        paintNeon(painter, inlay, style.inlay, 0.005);
    else
        painter.strokePath(inlay, QPen(faded(style.inlay, 0.75), 0.003));
    for (const Hole& hole : holes()) paintCasting(painter, hole, style.metal);
    constexpr double inset = railWidth + 0.006; // the rail's own edge must never pick up the cloth's colour
    painter.fillRect(boardArea.adjusted(inset, inset, -inset, -inset), style.cloth);
    for (const Hole& hole : holes()) fillCircle(painter, onBoard(hole.centre), hole.radius + 0.004, QColor(0x0b0908));
}

void paintEmblem(QPainter& painter, const TableStyle& style) {
    const QColor ink = faded(style.metal.lighter(150), 0.17);
    painter.setBrush(Qt::NoBrush);
    for (const auto& [radius, width] : {std::pair{0.2, 0.008}, {0.183, 0.003}, {0.045, 0.006}}) {
        painter.setPen(QPen(ink, width));
        painter.drawEllipse(QPointF(), radius, radius);
    }
    painter.setPen(Qt::NoPen);
    // Star and circle share one path, so that Qt's default odd-even fill leaves the circle open.
    // Filled separately, it would lay a second coat of translucent ink on the star.
    QPainterPath rose = star({}, style.emblemPoints, 0.17, 0.075);
    rose.addEllipse(QPointF(), 0.058, 0.058);
    painter.fillPath(rose, ink);
    for (const double side : {-1.0, 1.0}) {
        for (const double row : {-1.0, 0.0, 1.0}) {
            // The roots at 0.225 clear the outer ring, which ends at 0.204. The middle tip reaches
            // 0.48 and the other two 0.39, all within the emblem's half width of 0.5.
            const QPointF root(side * 0.225, row * 0.04), tip(side * (0.48 - 0.09 * std::abs(row)), row * 0.04);
            painter.setBrush(ink);
            painter.drawPolygon(QPolygonF({root - QPointF(0, 0.011), tip, root + QPointF(0, 0.011)}));
        }
    }
}

// Goes over a finished `paintBoard`. Each cushion's outline is stroked before its body is filled,
// so the fill hides the inner half of the stroke and a soft shadow 0.0125 wide remains outside.
void paintCloth(QPainter& painter, const TableStyle& style) {
    QRadialGradient pool({}, outerHalfLength * 1.1);
    pool.setStops({{0, faded(Qt::white, 0.08)}, {0.5, faded(Qt::black, 0.1)}, {1, faded(Qt::black, 0.45)}});
    painter.fillRect(boardArea.adjusted(railWidth, railWidth, -railWidth, -railWidth), pool);
    for (const Cushion& cushion : cushions()) {
        QPainterPath top;
        top.addPolygon(QPolygonF({onBoard(cushion.backStart), onBoard(cushion.noseStart), onBoard(cushion.noseEnd),
                                  onBoard(cushion.backEnd)}));
        painter.strokePath(top, QPen(faded(Qt::black, 0.25), 0.025));
        painter.fillPath(top, style.cloth.darker(118));
    }
    paintEmblem(painter, style);
}

void paintRack(QPainter& painter) {
    for (int ballId = 0; ballId < ballCount; ++ballId)
        paintBall(painter, onBoard(ballId == 0 ? cueBallSpot : displayRackSpot(ballId)), ballRadius, ballId);
}

// The outer lambda copies the style, since painting may happen after the caller's reference is
// gone. `paint` is a plain function pointer, so a lambda passed here cannot capture anything.
Texture styled(const TableStyle& style, QSize pixels, QRectF area, void (*paint)(QPainter&, const TableStyle&)) {
    return Texture::painted(
        [=] { return paintPicture(pixels, area, [&](QPainter& painter) { paint(painter, style); }); });
}

} // namespace

Texture boardPicture(const TableStyle& style) { return styled(style, boardPixels, boardArea, paintBoard); }

Texture emblemPicture(const TableStyle& style) { return styled(style, {576, 288}, emblemArea, paintEmblem); }

Texture feltPicture() {
    // Every caller shares this one texture. The fixed seed repeats the same grain on each run, and
    // rows of 256 one-byte pixels need no padding, so the bytes can be filled in one go.
    static const Texture felt = Texture::painted([] {
        QImage image(256, 256, QImage::Format_Grayscale8);
        Random random(1);
        std::generate_n(image.bits(), image.sizeInBytes(), [&] { return static_cast<uchar>(random.range(222, 256)); });
        return image;
    });
    return felt;
}

Texture tablePreview(const TableStyle& previewed) {
    return styled(previewed, previewPixels, boardArea, [](QPainter& painter, const TableStyle& style) {
        paintBoard(painter, style);
        paintCloth(painter, style);
        paintRack(painter);
        // The larger rectangle around the rounded edge turns the path into a frame under the
        // odd-even rule. Clear mode then makes that frame transparent, whatever colour is passed.
        QPainterPath corners = roundedEdge(0);
        corners.addRect(boardArea.adjusted(-1, -1, 1, 1));
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillPath(corners, Qt::black);
    });
}

// A negative index becomes a huge unsigned one, so `at` throws for it as it does for an index past
// the last theme.
Texture themePreview(int themeIndex) { return tablePreview(tableThemes().at(static_cast<std::size_t>(themeIndex))); }

Texture titlePicture(const TableStyle& titled) {
    // The name is laid out here rather than on the painting thread, which would keep font caches of its own.
    QFont font;
    font.setPixelSize(54);
    font.setBold(true);
    QPainterPath name;
    name.addText(0, 0, font, titled.name);
    // The margin of 8 holds the outer half of the 7 pixel pen, and a corner radius of 56, half the
    // height, makes the ends round.
    const QRectF plaque(8, 8, 624, 112);
    name.translate(plaque.center() - name.boundingRect().center());
    return Texture::painted([style = titled, name, plaque] {
        return paintPicture({640, 128}, {0, 0, 640, 128}, [&](QPainter& painter) {
            painter.setPen(
                QPen(ramp({0, 0}, {0, 128}, {{0, style.metal.lighter(130)}, {1, style.metal.darker(140)}}), 7));
            painter.setBrush(ramp({0, 0}, {0, 128}, {{0, style.cloth.darker(115)}, {1, style.cloth.darker(260)}}));
            painter.drawRoundedRect(plaque, 56, 56);
            for (const double x : {60.0, 580.0}) painter.fillPath(star({x, 64}, 4, 22, 8), style.metal);
            painter.fillPath(name.translated(0, 2), faded(Qt::black, 0.5));
            painter.fillPath(name.translated(0, -2), Qt::white);
        });
    });
}

} // namespace korvi
