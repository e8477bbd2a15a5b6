#pragma once

#include "physics/KnobPad.h"

namespace korvi {

/// The camera pad: orbits the third-person camera for as long as its knob is held off centre.
class Camera3DRotator : public KnobPad {
public:
    Camera3DRotator() : KnobPad("cue.cameraPad") {}

    Handle<GameObject> tableCameraCenter;
    float cameraRotateSpeed = 3; // degrees a second for each design unit of the knob's offset

private:
    void onHeld(MouseState state) override;
    void onReleased() override { Resset(); }

    float yRotation = 0;
    float zRotation = 0;
};

} // namespace korvi
