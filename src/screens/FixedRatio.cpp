/*
 * Sizes the view when created; ComputeResolution must run again after the camera moves or its
 * aspect changes, as the anchors use the stored values.
 */
#include "screens/FixedRatio.h"

namespace korvi {

void FixedRatio::onCreate() {
    replaceInstance();
    ComputeResolution();
}

void FixedRatio::ComputeResolution() {
    const Handle<Camera> camera = object().get<Camera>();
    // In Landscape, 16 units at aspect 2 give height 8 and width 16.
    _height = constraint == Constraint::Portrait ? UnitsSize : UnitsSize / camera->aspect();
    _width = _height * camera->aspect();
    camera->orthographicSize = _height / 2;
    centre = object().position();
}

} // namespace korvi
