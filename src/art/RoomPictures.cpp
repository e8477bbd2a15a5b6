/*
 * Paints one floor tile and one wall bay for a table style. paintFloor and paintWall lay down the
 * ground colour, then choose a painter by the style's floor or wall. The painters work in fixed
 * units with y pointing down, and what should stand in front is painted later. Both pictures
 * repeat side by side, so the patterns are spaced to carry on across the edges. Random details use
 * fixed seeds, which gives a style the same picture each time.
 */
#include "art/BallArt.h"
#include "art/Painting.h"
#include "art/RoomArt.h"
#include "engine/core/Random.h"

#include <QPainterPath>

namespace korvi {
namespace {

using namespace art;

constexpr QRectF tile{0, 0, 100, 100};
// Has the same proportions as the wall's bays and as the 704 by 440 picture, so circles stay
// round.
constexpr QRectF bay{0, 0, 320, 200};
constexpr double dadoLevel = 138;
constexpr QRectF windowPane{22, 42, 276, 104};

void paintPlanks(QPainter& painter, const QColor& color) {
    constexpr unsigned planks = 6;
    // Each board draws its shade first and its joint second; another draw in between would change
    // the boards after it.
    Random random(2);
    for (unsigned plank = 0; plank < planks; ++plank) {
        const QRectF board(0, tile.height() * plank / planks, tile.width(), tile.height() / planks);
        // The plank's index is the seed, so no two boards in a tile share a seed for their grain.
        paintWood(painter, board, color.lighter(random.range(85, 120)), color.darker(220), plank);
        // Only the top edge gets a seam. The next board, or the next tile, supplies the one below.
        painter.fillRect(QRectF(0, board.top(), board.width(), 0.5), color.darker(300));
        // The joint stays at least 5 units from the sides, clear of the tile's edge.
        painter.fillRect(QRectF(random.range(5, 95), board.top(), 0.5, board.height()), color.darker(300));
    }
}

void paintCarpet(QPainter& painter, const TableStyle& style) {
    painter.fillRect(tile, style.floorColor);
    // Rows and columns run from 0 to 100 inclusive, so a motif on an edge is painted half on each
    // side and is whole again when the tile repeats. Rows 0 and 4 are both even, so the large
    // motifs match there too.
    for (int row = 0; row <= 4; ++row) {
        for (int column = 0; column <= 4; ++column) {
            const QPointF centre(25 * column, 25 * row);
            if ((row + column) % 2 == 0) {
                // With two points and equal radii the star is a diamond, whose corners reach the
                // neighbouring centres 25 units away.
                painter.strokePath(star(centre, 2, 25, 25), QPen(style.floorColor.lighter(135), 1));
                painter.fillPath(star(centre, 8, 11, 5), style.floorColor.lighter(135));
            }
            painter.fillPath(star(centre, 4, 4, 1.5), faded(style.metal, 0.35));
        }
    }
}

void paintTiles(QPainter& painter, const TableStyle& style) {
    for (unsigned index = 0; index < 4; ++index) {
        const QRectF slab(index % 2 ? 50 : 0, index < 2 ? 0 : 50, 50, 50);
        // Slabs 0 and 3 are the lighter pair and 1 and 2 the darker, which makes a chequered
        // floor.
        const QColor stone = style.floorColor.lighter(index % 3 ? 75 : 120);
        // Setting the alpha to 1 keeps the joint opaque whatever alpha the inlay has. It shows 0.4
        // wide around each slab, so 0.8 between two.
        painter.fillRect(slab, faded(style.inlay.darker(260), 1));
        painter.fillRect(slab.adjusted(0.4, 0.4, -0.4, -0.4),
                         ramp(slab.topLeft(), slab.bottomRight(), {{0, stone.lighter(118)}, {1, stone.darker(112)}}));
    }
}

void paintWainscot(QPainter& painter, const TableStyle& style, double top) {
    const QColor wood = style.wood.darker(190);
    paintWood(painter, {0, top, bay.width(), bay.bottom() - top}, wood, wood.darker(200), 5);
    // Eight panels, 30 wide and 10 apart, start at 5 and end at 315. The 5 units left at each side
    // add up to the same gap across the seam.
    for (int x = 5; x < bay.width(); x += 40) {
        const QRectF panel(x, top + 10, 30, bay.bottom() - top - 24);
        // The pale copy sticks out by 0.7 at the right and below, as a lit edge. It has to come
        // before the panel that covers the rest.
        painter.fillRect(panel.translated(0.7, 0.7), faded(Qt::white, 0.1));
        painter.fillRect(panel, faded(wood.darker(220), 0.75));
        painter.fillRect(panel.adjusted(2.5, 2.5, -2.5, -2.5), faded(wood.lighter(115), 0.75));
    }
    painter.fillRect(QRectF(0, top - 1, bay.width(), 6),
                     ramp({0, top - 1}, {0, top + 5}, {{0, wood.lighter(200)}, {0.5, wood}, {1, wood.darker(260)}}));
    painter.fillRect(QRectF(0, bay.bottom() - 8, bay.width(), 8), wood.darker(160));
}

void paintSconce(QPainter& painter, QPointF at, const TableStyle& style) {
    // The glow lies under the arm and the shade, so it lights the wall without washing over them.
    paintGlow(painter, at, 58, faded(style.glow, 0.6));
    painter.fillRect(QRectF(at.x() - 0.8, at.y(), 1.6, 16), style.metal.darker(140));
    fillCircle(painter, at + QPointF(0, 16), 2.8, style.metal.darker(120));
    painter.setBrush(ramp(at - QPointF(0, 7), at + QPointF(0, 6), {{0, style.glow}, {1, Qt::white}}));
    painter.drawPolygon(
        QPolygonF({at + QPointF(-4.5, -7), at + QPointF(4.5, -7), at + QPointF(8, 6), at + QPointF(-8, 6)}));
}

void paintFramedBalls(QPainter& painter, const QRectF& frame, const TableStyle& style) {
    painter.fillRect(frame.translated(1, 2), faded(Qt::black, 0.4));
    painter.fillRect(frame,
                     ramp(frame.topLeft(), frame.bottomRight(), {{0, style.metal}, {1, style.metal.darker(220)}}));
    painter.fillRect(frame.adjusted(3, 3, -3, -3), ramp(frame.topLeft(), frame.bottomLeft(),
                                                        {{0, style.cloth.darker(420)}, {1, style.cloth.darker(170)}}));
    paintBall(painter, frame.center() + QPointF(-17, 2), 8, 1);
    paintBall(painter, frame.center() + QPointF(17, 2), 8, 11);
    // The middle ball comes last because it overlaps the others: their centres are 17.1 apart, but
    // the radii add up to 19.
    paintBall(painter, frame.center() + QPointF(0, 4), 11, 8);
}

void paintCueRack(QPainter& painter, double left, const TableStyle& style) {
    for (const double y : {88.0, 152.0}) painter.fillRect(QRectF(left, y, 46, 5), style.wood.darker(120));
    // Five cues, at offsets 7 to 39. The third, at 23, is the middle of the 46 wide rack.
    for (int offset = 7; offset < 42; offset += 8) {
        const double x = left + offset;
        // The stops at 0.6 and 0.61 make an abrupt change from pale shaft to dark butt, at about y
        // = 116.
        painter.setBrush(
            ramp({0, 60}, {0, 154}, {{0, QColor(0xd9bd88)}, {0.6, QColor(0xb8935a)}, {0.61, QColor(0x2a1410)}}));
        painter.drawPolygon(QPolygonF({{x - 0.5, 60}, {x + 0.5, 60}, {x + 1.3, 154}, {x - 1.3, 154}}));
    }
}

void paintPanelledWall(QPainter& painter, const TableStyle& style) {
    for (int x = 0; x < bay.width(); x += 10) painter.fillRect(QRectF(x, 0, 4, dadoLevel), faded(Qt::black, 0.14));
    // Comes before the racks, whose lower bars and cue butts reach down over it.
    paintWainscot(painter, style, dadoLevel);
    for (const double x : {80.0, 240.0}) paintSconce(painter, {x, 104}, style);
    paintFramedBalls(painter, {124, 86, 72, 42}, style);
    // The seam between two bays runs through the middle of a rack, with its middle cue at x = 0 or
    // x = 320. Each side paints the half that the other cuts off.
    for (const double left : {-23.0, bay.width() - 23}) paintCueRack(painter, left, style);
}

void paintNeonWall(QPainter& painter, const TableStyle& style) {
    for (int course = 0; course < 25; ++course)
        for (int x = course % 2 ? -10 : 0; x < bay.width(); x += 20)
            painter.fillRect(QRectF(x, course * 8, 19.2, 7.2), faded(Qt::white, 0.045));
    // The line starts and ends 5 units outside the bay, which hides its round ends and lets it run
    // unbroken from bay to bay.
    QPainterPath skirting({-5, 182}), rack, ring;
    skirting.lineTo(325, 182);
    for (int row = 0; row < 3; ++row)
        for (int place = 0; place <= row; ++place)
            rack.addEllipse({80.0 + 16 * place - 8 * row, 110.0 + 14 * row}, 6.5, 6.5);
    ring.addEllipse({240, 124}, 24, 24);
    ring.addEllipse({240, 117}, 6, 6);
    // The two inner circles meet at y = 123, as 117 + 6 and 130.5 - 7.5, and form an 8.
    ring.addEllipse({240, 130.5}, 7.5, 7.5);
    paintGlow(painter, {80, 124}, 75, faded(style.glow, 0.4));
    paintGlow(painter, {240, 124}, 75, faded(style.inlay, 0.3));
    paintNeon(painter, skirting, style.inlay, 1.3);
    paintNeon(painter, rack, style.glow, 1.2);
    paintNeon(painter, ring, style.inlay, 1.2);
}

void paintMountains(QPainter& painter) {
    painter.fillRect(windowPane, ramp(windowPane.topLeft(), windowPane.bottomLeft(),
                                      {{0, QColor(0x3f7fc4)}, {0.7, QColor(0xffe1c2)}}));
    Random random(7);
    // Ridges go from far to near, each covering the foot of the one behind.
    for (const auto& [level, rock] : {std::pair{104, 0x7f97bd}, {122, 0x4f6a94}, {140, 0x1f3f45}}) {
        // Starting with the bottom corners, right then left, lets the ridge run from left to right
        // without the outline crossing itself.
        QPolygonF ridge({windowPane.bottomRight(), windowPane.bottomLeft()});
        for (int peak = 0; peak <= 14; ++peak)
            ridge << QPointF(windowPane.left() + windowPane.width() * peak / 14,
                             level - random.range(0, 9) - 12 * (peak % 2));
        // Only the two far ridges, at 104 and 122, have white tops. The highest possible peak is
        // 21 above the level, near the white end of the ramp.
        painter.setBrush(ramp({0, level - 22.0}, {0, level - 6.0},
                              {{0, level < 140 ? Qt::white : QColor(rock)}, {1, QColor(rock)}}));
        painter.drawPolygon(ridge);
    }
}

void paintCity(QPainter& painter, const QColor& glow) {
    painter.fillRect(windowPane, ramp(windowPane.topLeft(), windowPane.bottomLeft(),
                                      {{0.2, QColor(0x0d1440)}, {0.7, QColor(0x7a3a86)}, {1, QColor(0xf08a5d)}}));
    Random random(3);
    constexpr double towerPitch = 11.5;
    // The last tower starts at 286.5 and ends at 297, inside the pane's right edge at 298.
    for (int column = 0; windowPane.left() + towerPitch * column < windowPane.right() - 11; ++column) {
        const double x = windowPane.left() + towerPitch * column;
        const QRectF tower(QPointF(x, random.range(84, 130)), QPointF(x + 10.5, windowPane.bottom()));
        painter.fillRect(tower, QColor(0x0c1028).lighter(random.range(100, 170)));
        // Storeys are 3 apart and start 2 below the roof, so a taller tower takes more random
        // draws and shifts those of the towers after it.
        for (int storey = 0; tower.top() + 2 + 3 * storey < tower.bottom() - 1; ++storey)
            for (const double y = tower.top() + 2 + 3 * storey; const double across : {1.5, 4.5, 7.5})
                if (random.value() < 0.45f) painter.fillRect(QRectF(x + across, y, 1.5, 1.5), glow);
    }
}

void paintWindowWall(QPainter& painter, const TableStyle& style) {
    // The wainscot is painted first, as the window frame reaches 2 units down over its top.
    paintWainscot(painter, style, windowPane.bottom() + 2);
    const QColor frame = style.wood.darker(170);
    painter.fillRect(windowPane.adjusted(-4, -4, 4, 4), frame);
    // Any wall but City gets mountains here; paintWall sends only these two.
    style.wall == TableStyle::Wall::City ? paintCity(painter, style.glow) : paintMountains(painter);
    // The bars follow the view, so that they stand in front of it at a third and two thirds of the
    // pane.
    for (const double share : {1 / 3.0, 2 / 3.0})
        painter.fillRect(
            QRectF(windowPane.left() + windowPane.width() * share - 1.2, windowPane.top(), 2.4, windowPane.height()),
            frame);
}

} // namespace

QImage paintFloor(const TableStyle& style) {
    // Capturing by reference works because paintPicture returns only after the painting is done.
    return paintPicture({384, 384}, tile, [&](QPainter& painter) {
        painter.fillRect(tile, style.floorColor);
        switch (style.floor) {
        case TableStyle::Floor::Planks: return paintPlanks(painter, style.floorColor);
        case TableStyle::Floor::Carpet: return paintCarpet(painter, style);
        case TableStyle::Floor::Tiles: return paintTiles(painter, style);
        }
    });
}

QImage paintWall(const TableStyle& style) {
    return paintPicture({704, 440}, bay, [&](QPainter& painter) {
        painter.fillRect(bay, style.wallColor);
        switch (style.wall) {
        case TableStyle::Wall::Panels: return paintPanelledWall(painter, style);
        case TableStyle::Wall::Neon: return paintNeonWall(painter, style);
        case TableStyle::Wall::Mountains:
        case TableStyle::Wall::City: return paintWindowWall(painter, style);
        }
    });
}

} // namespace korvi
