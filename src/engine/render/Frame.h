#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace korvi {

class Camera;

/// One mesh, drawn once.
struct Draw {
    enum class Shape { Surface, Sphere, Line, Shadow };

    Shape shape = Shape::Surface;
    MeshRef mesh;
    Mat4 transform{1};
    Material material;
    int order = 0;
    bool hidesOthers = false;
    /// Of a sphere.
    Quat rotation{1, 0, 0, 0};
    Rect pictureArea{0, 0, 1, 1};

    bool operator==(const Draw&) const = default;
};

struct Light {
    Vec3 position{0, 2, 0};
    Vec2 groundHalfSize{0};
    Color bounce{0};

    bool operator==(const Light&) const = default;
};

/// All that decides how the scenery looks.
struct Stage {
    Mat4 viewProjection{1};
    /// A position (w = 1) or, for an orthographic camera, the direction toward it (w = 0).
    glm::vec4 eye{0};
    Vec3 cameraUp{0};
    Rect area;   // fractions of the target
    Vec2 size{}; // pixels
    Light light;
    std::vector<Draw> scenery;

    bool operator==(const Stage&) const = default;
};

/// What one camera sees, in drawing order. It refers to no scene object, so it can be drawn at any time.
struct Frame {
    static Frame capture(const Camera& camera);

    Stage stage;
    std::vector<Draw> props;

    /// The unit direction from the point to the camera.
    Vec3 towardEye(Vec3 point) const { return normalized(Vec3(stage.eye) - point * stage.eye.w); }
    /// Puts `unitSquare` at that point, facing the camera.
    Mat4 facingEye(Vec3 centre, float side) const;

    bool operator==(const Frame&) const = default;
};

/// A `flatRectangle` with sides of 1.
const MeshRef& unitSquare();

} // namespace korvi
