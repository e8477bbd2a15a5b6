/*
 * Builds the table and its lamp once at the start, then checks on each update whether the
 * product's theme still matches the room and swaps the room if not. The product must be found
 * first, since the table is built from its materials.
 */
#include "products/ThemedTable.h"

#include "art/RoomArt.h"
#include "art/TableModel.h"
#include "engine/render/Lamp.h"
#include "physics/TableLayout.h"
#include "products/ProductTable2D.h"

namespace korvi {

void setUpTable(GameObject& place, const Model& table) {
    table.addTo(place.createChild("TableModel"), Model::Use::Scenery);
    auto& lamp = place.createChild("Lamp").add<Lamp>();
    lamp.object().localPosition = {-0.25f, 1.9f, 0.55f};
    lamp.groundHalfSize = {TableLayout::halfLength, TableLayout::halfWidth};
    // The model needs at least one piece, as the first is read unchecked.
    lamp.setMaterial(table.pieces.front().material);
}

void ThemedTable::onStart() {
    product_ = scenes().find<ProductTable2D>();
    setUpTable(object(), tableModel(product_->boardMaterial, product_->clothColorMaterial, product_->clothMaterial));
}

void ThemedTable::onUpdate() {
    // The initial -1 is no valid theme index, so the first update builds a room.
    if (!product_ || roomTheme_ == product_->themeIndex()) return;
    roomTheme_ = product_->themeIndex();
    if (room_) room_->destroy();
    room_ = object().createChild("Room");
    roomModel(tableThemes().at(static_cast<std::size_t>(roomTheme_))).addTo(*room_, Model::Use::Scenery);
}

} // namespace korvi
