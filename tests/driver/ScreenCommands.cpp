/*
 * Lets a test play through the window as a player would, and read back what is on screen. The
 * input commands find a control by its object name, send pointer or key events to the window and
 * then have the driver deliver them. Other commands run frames, pause, shift the clock or inspect
 * the widget registry. Commands refuse by throwing Refusal, and the look fields use the same
 * visibility tests as the taps.
 */
#include "app/Scenes.h"
#include "driver/Driver.h"
#include "engine/ui/Navigator.h"
#include "engine/ui/Registry.h"

#include <QCoreApplication>

namespace korvi::driver {
namespace {

QPointF centreOf(const QQuickItem& item) { return item.mapToScene({item.width() / 2, item.height() / 2}); }

bool isControl(const QQuickItem& item) { return item.property("isControl").toBool() && !item.objectName().isEmpty(); }

// Only the centre is tested, which is also the point that tapControl presses. The topmost input
// item there may be a descendant of the control, since a control can take its input through an
// inner item.
bool isUncovered(Driver& driver, QQuickItem& control) {
    if (!QRectF({}, driver.window().size()).contains(centreOf(control))) return false;
    QQuickItem* top = driver.window().inputItemAt(centreOf(control));
    return top && (top == &control || control.isAncestorOf(top));
}

// Several items may share a name, so the search goes on past disabled or covered ones and taps the
// first that can be reached. If none can, the refusal gives the state of the last match, or
// "hidden" when no shown control has the name.
void tapControl(Driver& driver, const QString& name, bool awaitAnswers = true) {
    QString obstacle = "hidden";
    for (QQuickItem* item : driver.shownItems()) {
        if (!isControl(*item) || item->objectName() != name) continue;
        obstacle = item->isEnabled() ? "covered" : "disabled";
        if (!item->isEnabled() || !isUncovered(driver, *item)) continue;
        const QPointF centre = centreOf(*item);
        driver.movePointer(centre, true);
        driver.movePointer(centre, false);
        return driver.deliverInput(awaitAnswers);
    }
    throw Refusal(name + " is " + obstacle);
}

// Sends both the press and the release, so no key is left held down for the next command.
void pressKey(Driver& driver, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = {}) {
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, modifiers, text);
        QCoreApplication::sendEvent(&driver.window(), &event);
    }
}

const Command run("run", [](Driver& driver, const Json& request, Json&) {
    // Time is played in frames of a sixtieth of a second: 0.5 gives 30 frames, and 0.01 is rounded
    // from 0.6 up to one.
    const double frames = std::round(argument<double>(request, "seconds") * 60);
    if (frames < 0) throw Refusal("time cannot run backwards");
    for (double played = 0; played < frames && !engine().quitRequested(); ++played) driver.frame();
});

/// With "answered" false the requests that the tap sends are left under way, so that the next input, such as the back
/// key, reaches the game while the player waits on them.
const Command tap("tap", [](Driver& driver, const Json& request, Json&) {
    tapControl(driver, argument<QString>(request, "on"),
               !request.contains("answered") || argument<bool>(request, "answered"));
});

const Command type("type", [](Driver& driver, const Json& request, Json&) {
    const auto text = argument<QString>(request, "text");
    // The tap comes first because it gives the field the focus that the keys and the text below
    // depend on.
    tapControl(driver, argument<QString>(request, "on"));
    // Select all, then delete, so that the text replaces what the field held instead of adding to
    // it.
    pressKey(driver, Qt::Key_A, {}, Qt::ControlModifier);
    pressKey(driver, Qt::Key_Backspace);
    QInputMethodEvent typing;
    // Committing through an input method event delivers the whole text at once, whatever its
    // characters, without a key code for each.
    typing.setCommitString(text);
    if (QObject* field = driver.window().focusObject()) QCoreApplication::sendEvent(field, &typing);
    driver.deliverInput();
});

const Command back("back", [](Driver& driver, const Json&, Json&) {
    pressKey(driver, Qt::Key_Escape);
    driver.deliverInput();
});

// The button stays as "down" leaves it, so a drag takes several commands: down at the start, down
// again at each further point, then up.
const Command pointer("pointer", [](Driver& driver, const Json& request, Json&) {
    driver.shownItems();
    driver.movePointer({argument<double>(request, "x"), argument<double>(request, "y")},
                       argument<bool>(request, "down"));
    driver.deliverInput();
});

const Command screenshot("screenshot", [](Driver& driver, const Json& request, Json&) {
    const auto path = argument<QString>(request, "path");
    if (!driver.window().grabWindow().save(path, "PNG")) throw Refusal("cannot write " + path);
});

const Command pause("pause",
                    [](Driver&, const Json& request, Json&) { engine().setPaused(argument<bool>(request, "paused")); });

/// Puts the device's clock wrong by that many hours.
const Command skewClock("skewClock", [](Driver&, const Json& request, Json&) {
    // The new clock wraps the current one, so skews add up: 2 hours and then 3 put it 5 hours
    // ahead, and a negative number turns it back.
    time().wallClock = [clock = time().wallClock, skew = argument<qint64>(request, "hours") * 3600] {
        return clock().addSecs(skew);
    };
});

/// Loads every screen of the scene, and lists the widget names that only C++ or only QML knows.
const Command audit("audit", [](Driver&, const Json&, Json& reply) {
    // The flag has to be up while the mismatches are gathered, since widgets of screens not yet
    // loaded would otherwise be missing on the QML side.
    ui::registry().setProperty("loadEverything", true);
    reply["mismatches"] = toJson(ui::registry().mismatches());
    ui::registry().setProperty("loadEverything", false);
});

/// What a slider or a toggle is set to.
const Command widget("widget", [](Driver&, const Json& request, Json& reply) {
    const ui::WidgetState* state = ui::registry().findClaimed(argument<QString>(request, "name"));
    if (!state) throw Refusal("no model has that name");
    reply["value"] = state->value;
    reply["checked"] = state->checked;
});

// A control is listed under the conditions that tapControl demands, so a name found here can be
// tapped as long as the screen stays the same.
const LookFields screenFields([](Driver& driver, Json& reply) {
    QStringList texts;
    QStringList controls;
    for (QQuickItem* item : driver.shownItems()) {
        if (item->inherits("QQuickText")) texts.append(item->property("text").toString());
        // The displayed text is what the player sees, so a password field gives its mask
        // characters and not its content.
        if (item->inherits("QQuickTextInput")) texts.append(item->property("displayText").toString());
        if (isControl(*item) && item->isEnabled() && isUncovered(driver, *item)) controls.append(item->objectName());
    }
    texts.removeAll(QString());
    const auto navigator = ui::Navigator::Instance();
    reply["scene"] = toJson(describeScene(scenes().currentName()).kind);
    // A scene may have no navigator, and then the screen is empty.
    reply["screen"] = toJson(navigator ? navigator->currentScreen() : QString());
    reply["overlays"] = toJson(ui::registry().openOverlays);
    reply["texts"] = toJson(texts);
    reply["controls"] = toJson(controls);
    reply["routines"] = engine().scheduler.liveCount();
});

} // namespace
} // namespace korvi::driver
