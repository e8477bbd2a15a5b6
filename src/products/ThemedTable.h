#pragma once

#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace korvi {

class ProductTable2D;

/// Stands the table at that object, under its lamp. The model's first piece is its cloth.
void setUpTable(GameObject& place, const Model& table);

/// The built-in table: it wears `ProductTable2D`'s materials, and stands in the room of that product's theme.
class ThemedTable : public Component {
    void onStart() override;
    void onUpdate() override;

    Handle<ProductTable2D> product_;
    Handle<GameObject> room_;
    int roomTheme_ = -1;
};

} // namespace korvi
