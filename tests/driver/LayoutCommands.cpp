#include "driver/Driver.h"

namespace korvi::driver {
namespace {

Json rectOf(const QQuickItem& item) {
    const QRectF box = item.mapRectToScene({0, 0, item.width(), item.height()});
    return {{"x", std::round(box.x())},
            {"y", std::round(box.y())},
            {"w", std::round(box.width())},
            {"h", std::round(box.height())}};
}

/// Whether the item scrolls with a list, which shows its rows cut at its edges by design.
bool scrolls(const QQuickItem& item) {
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem())
        if (above->inherits("QQuickFlickable")) return true;
    return false;
}

/// Why a shown text cannot be read whole, or an empty text when it can.
QString flawOf(const QQuickItem& text, const QRectF& window) {
    if (text.property("text").toString().isEmpty() || text.opacity() == 0) return {};
    if (text.property("truncated").toBool()) return "cut short";
    const bool wraps = text.property("wrapMode").toInt() != 0;
    const double spare = 1.5;                                        // rounding of glyph advances
    const bool shrinks = text.property("fontSizeMode").toInt() != 0; // its implicit width is before shrinking
    if (!wraps && !shrinks && text.implicitWidth() > text.width() + spare) return "wider than its box";
    if (text.implicitHeight() > text.height() + spare && text.property("clip").toBool()) return "taller than its box";
    const QRectF box = text.mapRectToScene({0, 0, text.width(), text.height()});
    if (!window.adjusted(-spare, -spare, spare, spare).contains(box) && !scrolls(text)) return "outside the window";
    return {};
}

/// Where every control on view stands and takes presses, and which texts on view are clipped.
const Command layout("layout", [](Driver& driver, const Json&, Json& reply) {
    const QRectF window({}, driver.window().size());
    Json controls = Json::array();
    Json clipped = Json::array();
    for (QQuickItem* item : driver.shownItems()) {
        if (item->property("isControl").toBool() && !item->objectName().isEmpty()) {
            Json control = rectOf(*item);
            // Where a press counts, which a small control makes larger than what it draws.
            const auto* hit = item->property("hitArea").value<QQuickItem*>();
            control["hit"] = rectOf(hit ? *hit : *item);
            control["name"] = item->objectName().toStdString();
            control["enabled"] = item->isEnabled();
            controls.push_back(control);
        }
        if (!item->inherits("QQuickText")) continue;
        if (const QString flaw = flawOf(*item, window); !flaw.isEmpty()) {
            Json text = rectOf(*item);
            text["text"] = item->property("text").toString().toStdString();
            text["flaw"] = flaw.toStdString();
            clipped.push_back(text);
        }
    }
    reply["controls"] = controls;
    reply["clipped"] = clipped;
});

} // namespace
} // namespace korvi::driver
