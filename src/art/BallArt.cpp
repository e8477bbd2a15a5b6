/*
 * Paints the balls in coordinates where a ball has radius 1 at the origin. One pattern painter
 * serves the unlit sheet, the lit balls and the icons: the painter is moved and scaled first, and
 * dots, numbers or light go on top. The sheet's painter takes its cells from ballSheetArea, so the
 * picture and the lookup keep one layout.
 */
#include "art/BallArt.h"

#include "art/Painting.h"
#include "physics/TableLayout.h"

#include <QPainterPath>

#include <array>

namespace korvi {
namespace {

using namespace art;

constexpr QRgb ivory = 0xfbf7ea;
/// The cue ball, then the solids, whose colours the stripes repeat, then the black.
constexpr QRgb colors[] = {ivory, 0xffc20e, 0x1450d8, 0xe8221f, 0x7a2cb8, 0xff7514, 0x0c8a40, 0x8e1c1c, 0x17171b};
constexpr int blackId = 8;
constexpr int sheetSide = 4;       // balls
constexpr double cellReach = 1.25; // ball radii; the paint runs on past the outline so that mipmaps stay true
constexpr double stripeReach = 0.58;
constexpr double spotRadius = 0.44;
constexpr QPointF highlightCentre{-0.42, -0.48};
constexpr double highlightRadius = 0.3;
constexpr QRectF unitArea{-1, -1, 2, 2};

/// On a ball of radius 1 at the origin.
void paintPattern(QPainter& painter, int ballId, const QPainterPath& outline) {
    // A striped ball takes the colour of the ball eight below it: ball 11 uses colors[3]. Ids must
    // lie between 0 and 15.
    const bool isStriped = ballId > blackId;
    painter.fillPath(outline, QColor(isStriped ? ivory : colors[ballId]));
    if (isStriped) {
        const QColor color(colors[ballId - blackId]);
        // The colour changes within 0.2% of the ramp, which gives a crisp but smooth edge. Past
        // its ends the gradient holds ivory, and that fills the rest of the outline.
        constexpr double edge = 0.002;
        painter.fillPath(outline, ramp({0, -stripeReach}, {0, stripeReach},
                                       {{0, QColor(ivory)}, {edge, color}, {1 - edge, color}, {1, QColor(ivory)}}));
    }
    if (ballId > 0) fillCircle(painter, {}, spotRadius, QColor(ivory));
}

constexpr int numberFontSize = 100; // pixels

/// Each ball's number as outlines, laid out once: text laid out on a painting thread leaves font caches behind in
/// that thread, and the pool's threads come and go.
const QPainterPath& numberOutline(int ballId) {
    static const std::array<QPainterPath, TableLayout::ballCount> outlines = [] {
        QFont font;
        font.setPixelSize(numberFontSize);
        font.setBold(true);
        font.setLetterSpacing(QFont::PercentageSpacing, 88);
        std::array<QPainterPath, TableLayout::ballCount> laidOut;
        // Entry 0 stays an empty path, as the cue ball has no number.
        for (int number = 1; number < TableLayout::ballCount; ++number)
            laidOut.at(number).addText(0, 0, font, QString::number(number));
        return laidOut;
    }();
    return outlines.at(ballId);
}

void paintNumber(QPainter& painter, int ballId) {
    const QPainterPath& digits = numberOutline(ballId);
    painter.save();
    // Dividing by the font size turns font pixels into ball radii. Two digits are wider, so they
    // get the smaller scale.
    const double scale = (ballId > 9 ? 0.66 : 0.8) / numberFontSize;
    painter.scale(scale, scale);
    // Centres the digits' real bounds on the ball, in font pixels because the scale is already
    // set.
    painter.translate(-digits.boundingRect().center());
    painter.fillPath(digits, QColor(colors[blackId]));
    painter.restore();
    // Tells 6 from 9 on a ball that may lie upside down. The bar's lower corners are 0.41 from the
    // centre, inside the spot's 0.44.
    if (ballId == 6 || ballId == 9) painter.fillRect(QRectF(-0.15, 0.33, 0.3, 0.05), QColor(colors[blackId]));
}

/// Red dots, so that its spin can be seen.
void paintCueBallDots(QPainter& painter) {
    for (const QPointF centre : {QPointF(0.5, 0.29), QPointF(-0.5, 0.29), QPointF(0, -0.58)})
        fillCircle(painter, centre, 0.085, QColor(0xd8343a));
}

void paintSheet(QPainter& painter) {
    QPainterPath cell;
    cell.addRect(-cellReach, -cellReach, 2 * cellReach, 2 * cellReach);
    for (int ballId = 0; ballId < sheetSide * sheetSide; ++ballId) {
        const Rect area = ballSheetArea(ballId);
        painter.save();
        // Makes one unit a ball's radius. The cell then ends exactly at its neighbours: 1.25 * 0.1
        // is 0.125, half of a quarter sheet.
        painter.translate(area.x + area.width / 2, area.y + area.height / 2);
        painter.scale(area.width / 2, area.height / 2);
        paintPattern(painter, ballId, cell);
        ballId == 0 ? paintCueBallDots(painter) : paintNumber(painter, ballId);
        painter.restore();
    }
}

QImage paintShadow() {
    QRadialGradient spot({}, 1);
    // The opacity has to end at 0, because the gradient carries its last colour on into the
    // corners of the square.
    for (const auto& [reach, opacity] : {std::pair{0.0, 0.8}, {0.42, 0.55}, {0.65, 0.2}, {0.85, 0.04}, {1.0, 0.0}})
        spot.setColorAt(reach, faded(Qt::black, opacity));
    return paintPicture({64, 64}, unitArea, [&](QPainter& painter) { painter.fillRect(unitArea, spot); });
}

} // namespace

Texture ballSheet() {
    return Texture::painted([] { return paintPicture({576, 576}, {0, 0, 1, 1}, paintSheet); });
}

Rect ballSheetArea(int ballId) {
    // A cell is 0.25 wide, a ball 0.2 and the margin 0.025. Ball 6 is in column 2, row 1, so its
    // area starts at (0.525, 0.275).
    constexpr float cell = 1.0f / sheetSide, side = cell / cellReach, margin = (cell - side) / 2;
    const int column = ballId % sheetSide, row = ballId / sheetSide;
    return {static_cast<float>(column) * cell + margin, static_cast<float>(row) * cell + margin, side, side};
}

void paintBall(QPainter& painter, QPointF centre, double radius, int ballId) {
    painter.save();
    painter.translate(centre);
    painter.scale(radius, radius);
    QPainterPath outline;
    outline.addEllipse(unitArea);
    paintPattern(painter, ballId, outline);
    // The light's centre is 0.43 off the ball's, so a radius of 1.45 just reaches the far rim,
    // which gets almost the full shade.
    QRadialGradient light({-0.25, -0.35}, 1.45);
    light.setStops({{0, faded(Qt::white, 0.15)}, {0.5, faded(Qt::black, 0)}, {1, faded(Qt::black, 0.6)}});
    painter.fillPath(outline, light);
    // Nothing clips the glow to the ball; it fits because it ends 0.94 from the centre.
    paintGlow(painter, highlightCentre, highlightRadius, Qt::white);
    painter.restore();
}

Vec3 displayRackSpot(int ballId) {
    constexpr int rack[] = {1, 10, 3, 4, 8, 13, 15, 6, 9, 2, 7, 12, 5, 14, 11};
    // Takes each row's length off the place until the rest fits. Ball 8 has place 4: less 1 is 3,
    // less 2 is 1, so it is the middle of row 2 and its z offset is 2 - 2 * 1 = 0. Only ids 1 to
    // 15 are in the rack.
    auto place = std::ranges::find(rack, ballId) - rack;
    int row = 0;
    while (place > row) place -= ++row;
    // Balls in a row touch. Rows would touch at a step of 1.73 radii, so 1.75 keeps them just
    // apart.
    return TableLayout::rackApex + Vec3(1.75f * static_cast<float>(row), 0, row - 2 * place) * TableLayout::ballRadius;
}

Texture ballIcon(int ballId) {
    return Texture::painted([ballId] {
        return paintPicture({96, 96}, unitArea, [ballId](QPainter& painter) {
            paintBall(painter, {}, 1, ballId);
            // Painted after the light, so the number is not shaded with the ball.
            if (ballId > 0) paintNumber(painter, ballId);
        });
    });
}

Model::Piece ballShadowModel() {
    // At 3.4 radii across, the ball's rim falls 0.59 of the way out, where the opacity is still
    // about 0.3.
    return {share(flatRectangle(Vec2(3.4f * TableLayout::ballRadius))),
            share(Material{.texture = Texture::painted(paintShadow), .transparent = true})};
}

Texture ballHighlightPicture() {
    return Texture::painted([] {
        return paintPicture({64, 64}, unitArea, [](QPainter& painter) {
            paintGlow(painter, highlightCentre * 0.7, 0.52, faded(Qt::white, 0.3));
        });
    });
}

} // namespace korvi
