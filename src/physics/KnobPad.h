#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

enum class MouseState;

/// A knob in a circle, which moves against the pointer's drag. While it is held the pointer leaves the cue alone.
class KnobPad : public Component {
public:
    /// Centres the knob and gives the pointer back to the cue, even while the pad is held.
    void Resset();
    /// As a fraction of the radius.
    void SetPointTargetingPosition(Vec3 normalizedPosition);

protected:
    explicit KnobPad(const QString& name) : rectTransform(name) {}

    /// Adds this frame's drag to `localPosition`.
    void drag();
    /// Moves the knob to `localPosition` if that is inside the circle, and otherwise undoes the drag.
    void acceptOrUndoDrag();

    float radius = 0; // design units
    Vec3 localPosition{0};

private:
    virtual void onPressed() {}
    virtual void onHeld(MouseState state) = 0;
    virtual void onReleased() = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void OnPointerDown();
    void InputOutput_OnMouseState(MouseState state);
    void showKnobAt(Vec3 offset);

    ui::Button rectTransform;
    Vec3 checkLocalPosition{0};
    bool canControl = false;
};

} // namespace korvi
