#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace korvi {

class GameObject;

/// Meshes with their materials, from which any number of scene objects can be made.
struct Model {
    struct Piece {
        MeshRef mesh;
        MaterialRef material;
        /// See `MeshRenderer`.
        bool hidesOthers = false;
    };
    enum class Use { Scenery, Prop };

    QString name;
    std::vector<Piece> pieces;

    /// Gives the object one `MeshRenderer` for each piece.
    void addTo(GameObject& object, Use use) const;
};

using ModelRef = std::shared_ptr<const Model>;

} // namespace korvi
