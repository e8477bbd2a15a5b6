#pragma once

#include "engine/scene/Camera.h"

namespace korvi {

/// Fits the orthographic camera on its object to a fixed height or width, and names nine points of its view.
class FixedRatio : public SingleComponent<FixedRatio> {
public:
    enum class Constraint { Landscape, Portrait };

    float UnitsSize = 1; // the fixed extent, in world units
    Constraint constraint = Constraint::Portrait;

    void ComputeResolution();

    float Width() const { return _width; }
    float Height() const { return _height; }
    Vec3 BottomLeft() const { return anchor(-1, -1); }
    Vec3 BottomCenter() const { return anchor(0, -1); }
    Vec3 BottomRight() const { return anchor(1, -1); }
    Vec3 MiddleLeft() const { return anchor(-1, 0); }
    Vec3 MiddleCenter() const { return anchor(0, 0); }
    Vec3 MiddleRight() const { return anchor(1, 0); }
    Vec3 TopLeft() const { return anchor(-1, 1); }
    Vec3 TopCenter() const { return anchor(0, 1); }
    Vec3 TopRight() const { return anchor(1, 1); }

private:
    void onCreate() override;
    Vec3 anchor(float column, float row) const { return {centre + Vec2(column * _width, row * _height) / 2.0f, 0}; }

    Vec2 centre{0};
    float _width = 0;
    float _height = 0;
};

} // namespace korvi
