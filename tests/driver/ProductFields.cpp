/*
 * Reports which shop products are on show: cue, board, cloth colour, table scene, avatar and the
 * count of assisted shots. The values come from the objects in the scene and the static product
 * classes, reduced to file names and colour codes that a test can compare as text.
 */
#include "backend/Player.h"
#include "driver/Driver.h"
#include "match/PlayerUI.h"
#include "products/Avatars.h"
#include "products/ProductAI.h"
#include "products/ProductCue2D.h"
#include "products/ProductTable2D.h"
#include "products/ProductTable3D.h"

namespace korvi::driver {
namespace {

// "cues/7.png" gives "7.png", and text without a slash comes back whole.
QString fileOf(const QString& address) { return address.section('/', -1); }

/// The cue number on show, or the file of the shop's cue.
QString shownCue(const ProductCue2D& cue) {
    // The first test keeps an unset main texture from matching a material that has none either.
    const bool showsChoice = cue.mainCue2DTexture && cue.cue2dMaterial->texture == cue.mainCue2DTexture;
    return showsChoice ? fileOf(cue.sourcesURL.value(0)) : cue.cue2DIndex;
}

/// Empty unless the player's picture is a built-in avatar.
QString shownAvatar() {
    const auto panel = scenes().find<PlayerUI>();
    const Texture picture = panel ? panel->avatarImage.texture() : Player::PlayerData().playerTexture;
    for (const QString& name : builtInAvatarNames())
        if (picture == builtInAvatar(name)) return name;
    return {};
}

const LookFields productFields([](Driver&, Json& reply) {
    const auto cue = scenes().find<ProductCue2D>();
    const auto table = scenes().find<ProductTable2D>();
    // Outside a scene with both products the reply gets no "products" at all.
    if (!cue || !table) return;
    // Channels run from 0 to 1, so (1, 0.5, 0) is reported as "#ff8000".
    const Color cloth = table->clothColorMaterial->color;
    reply["products"] = {{"cue", toJson(shownCue(*cue))},
                         {"board", toJson(fileOf(table->table2DBoardURL))},
                         {"cloth", toJson(QColor::fromRgbF(cloth.r, cloth.g, cloth.b).name())},
                         {"tableScene", toJson(ProductTable3D::GetTable3DSceneName())},
                         {"avatar", toJson(shownAvatar())},
                         {"assistedShots", ProductAI::aiCount()}};
});

} // namespace
} // namespace korvi::driver
