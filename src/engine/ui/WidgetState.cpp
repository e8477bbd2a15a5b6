/*
 * Carries the player's input from QML to the game. Each action is posted to the engine and runs
 * later, so it checks the state as it is then, not as it was at the tap. `reset` brings the state
 * back to its defaults for the next model that claims the name.
 */
#include "engine/ui/WidgetState.h"

#include "engine/Engine.h"
#include "engine/ui/Registry.h"

namespace korvi::ui {

void WidgetState::reset() {
    generation_ = std::make_shared<char>();
    isOverlay = false;
    // `assign` signals only real changes, so a property already at its default does not disturb
    // its QML bindings.
    assign(visible, true, &WidgetState::visibleChanged);
    assign(enabled, true, &WidgetState::enabledChanged);
    assign(checked, false, &WidgetState::checkedChanged);
    assign(text, {}, &WidgetState::textChanged);
    assign(value, 0.0, &WidgetState::valueChanged);
    assign(texture, {}, &WidgetState::textureChanged);
    assign(color, QColor(Qt::white), &WidgetState::colorChanged);
    assign(extras, {}, &WidgetState::extrasChanged);
    reports.clear();
    rows.setSource(0, {});
}

void WidgetState::deliver(std::function<void()> action) {
    // The action is tied to the generation current at the time of the input, not at delivery.
    engine().post(Bound<std::function<void()>>{generation_, std::move(action)});
}

void WidgetState::click() {
    deliver([this] {
        if (!visible || !enabled) return; // an earlier tap of this frame may have put it away
        onClick.raise();
        registry().clicked_.raise(name);
    });
}

void WidgetState::press() {
    deliver([this] { onPress.raise(); });
}

void WidgetState::release() {
    deliver([this] { onRelease.raise(); });
}

void WidgetState::toggle() {
    deliver([this] {
        // Flipped on delivery, so two toggles within one frame switch on and off again, and raise
        // both values.
        assign(checked, !checked, &WidgetState::checkedChanged);
        onToggled.raise(checked);
    });
}

void WidgetState::slide(double newValue) {
    deliver([this, newValue] {
        // The value is stored before the event, so handlers read the new one; sliding to the
        // present value raises nothing.
        if (assign(value, newValue, &WidgetState::valueChanged)) onValueChanged.raise(static_cast<float>(value));
    });
}

void WidgetState::edit(const QString& newText) {
    assign(text, newText, &WidgetState::textChanged); // at once, or fast typing would be overwritten
    deliver([this, newText] { onEdited.raise(newText); });
}

void WidgetState::act(int row, const QString& action) {
    deliver([this, row, action] {
        // Checked on delivery, because rows may have gone since the tap: row 4 of 5 is dropped if
        // only 4 remain.
        if (row >= 0 && row < rows.count()) onAction.raise(row, action);
    });
}

void WidgetState::report(const QString& key, const QVariant& layout) {
    // Stored at once, so when one key is reported twice before delivery, both events find the
    // later layout.
    reports[key] = layout;
    deliver([this, key] { onReport.raise(key); });
}

} // namespace korvi::ui
