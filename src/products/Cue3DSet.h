#pragma once

#include "engine/scene/Component.h"

namespace korvi {

struct Model;

/// On the root of every cue model. A model has its tip at the origin and its butt toward -z.
class Cue3DSet : public Component {
public:
    /// Makes a scene object of the model.
    static Cue3DSet& create(const Model& model);

    /// Hangs the model under the scene's "Cue3D" object, if there is one.
    void Set();
};

} // namespace korvi
