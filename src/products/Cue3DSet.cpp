#include "products/Cue3DSet.h"

#include "engine/render/Model.h"

namespace korvi {

Cue3DSet& Cue3DSet::create(const Model& model) {
    GameObject& root = scenes().create("CueModel");
    model.addTo(root, Model::Use::Prop);
    return root.add<Cue3DSet>();
}

void Cue3DSet::Set() {
    const auto holder = scenes().findObject("Cue3D");
    if (!holder) return;
    object().name = "Cue3DObject";
    object().setParent(holder.get());
    object().localPosition = Vec3(0);
    object().localRotation = euler({});
}

} // namespace korvi
