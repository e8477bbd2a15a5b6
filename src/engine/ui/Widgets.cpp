/*
 * The models write to the state they share by name, and `assign` tells QML when something really
 * changed. Constructing a model claims the state and destroying it releases it.
 */
#include "engine/ui/Widgets.h"

#include "engine/ui/Registry.h"

namespace korvi::ui {

Widget::Widget(const QString& name) : state_(registry().claim(name)) {}

Widget::~Widget() {
    // The state can outlive this model, held by others of the same name, and would go on calling
    // these handlers.
    for (const Subscription& subscription : subscriptions_) subscription.cancel();
    registry().release(state_);
}

void Widget::setVisible(bool visible) {
    if (!state_.assign(state_.visible, visible, &WidgetState::visibleChanged)) return;
    if (state_.isOverlay) {
        // Removing before appending keeps the name single and puts the overlay shown last at the
        // end, where the back key looks.
        registry().openOverlays.removeAll(name());
        if (visible) registry().openOverlays.append(name());
    }
    // Raised after the list is updated, so handlers see the overlays as they now are.
    state_.onVisibleChanged.raise(visible);
}

void Widget::setEnabled(bool enabled) { state_.assign(state_.enabled, enabled, &WidgetState::enabledChanged); }

void Widget::setExtra(const QString& key, const QVariant& value) {
    // Edits a copy, since `assign` must compare old with new; changed in place, the two would be
    // equal and QML would hear nothing.
    QVariantMap extras = state_.extras;
    extras[key] = value;
    state_.assign(state_.extras, extras, &WidgetState::extrasChanged);
}

void Label::setText(const QString& text) { state_.assign(state_.text, text, &WidgetState::textChanged); }

void Picture::setTexture(const Texture& texture) {
    state_.assign(state_.texture, texture, &WidgetState::textureChanged);
}

void Picture::setColor(Color color) {
    const Color shown = glm::clamp(color, 0.0f, 1.0f);
    state_.assign(state_.color, QColor::fromRgbF(shown.r, shown.g, shown.b, shown.a), &WidgetState::colorChanged);
}

void Picture::setFill(float fill) { state_.assign(state_.value, double{clamp01(fill)}, &WidgetState::valueChanged); }

void Toggle::setOn(bool on) { state_.assign(state_.checked, on, &WidgetState::checkedChanged); }

void Slider::setValue(float value) { state_.assign(state_.value, double{value}, &WidgetState::valueChanged); }

View::View(const QString& name) : Widget(name) {
    // Only the first model hides it: a second one for a screen already on view must not put it
    // away.
    if (state_.modelCount == 1) hide();
}

Overlay::Overlay(const QString& name) : View(name) { state_.isOverlay = true; }

} // namespace korvi::ui
