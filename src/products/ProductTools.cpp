/*
 * Keeps three shop panels in step with the player's assisted shots, aim lines and avatar. On being
 * enabled a panel fills itself from the current values and then listens to OnSetParameters. That
 * one event serves several kinds of product, so showValues drops reports of other kinds. The
 * values are told apart by their position alone.
 */
#include "products/ProductTools.h"

#include "products/Avatars.h"
#include "products/Fetch.h"
#include "products/ProductAI.h"
#include "products/ProductAvatar.h"
#include "products/ProductLines.h"
#include "products/ProductType.h"

namespace korvi {

AIUITool::AIUITool() : ProductUITool(Category::assistedShots, "shop.assist") {}

void AIUITool::onEnable() {
    showValues(ProductKind::ProductAI, {ProductAI::aiCount()});
    listen(Product::OnSetParameters, &AIUITool::showValues);
}

void AIUITool::showValues(ProductKind kind, const QVariantList& values) {
    if (kind == ProductKind::ProductAI) aiText.setText(values.value(0).toString());
}

LinesUITool::LinesUITool() : ProductUITool(Category::aimLines, "shop.lines") {}

void LinesUITool::onEnable() {
    showValues(ProductKind::ProductLines, {ProductLines::lineLength(), ProductLines::shortLineCound(),
                                           ProductLines::middleLineCound(), ProductLines::longLineCound()});
    listen(Product::OnSetParameters, &LinesUITool::showValues);
}

void LinesUITool::showValues(ProductKind kind, const QVariantList& values) {
    if (kind != ProductKind::ProductLines) return;
    // Value 0 is the length, so the counts start at 1: {0.75, 1000, 100, 5} shows 1000, 100 and 5.
    for (int line = 0; line < std::ssize(linesText); ++line) linesText[line].setText(values.value(line + 1).toString());
}

AvatarUITool::AvatarUITool() : ProductUITool(Category::avatar, "shop.avatar") {}

void AvatarUITool::onEnable() {
    if (const auto avatar = scenes().find<ProductAvatar>())
        showValues(ProductKind::ProductAvatar, {avatar->GetIconName(), avatar->GetIconURL()});
    listen(Product::OnSetParameters, &AvatarUITool::showValues);
}

void AvatarUITool::showValues(ProductKind kind, const QVariantList& values) {
    if (kind != ProductKind::ProductAvatar) return;
    const QString name = values.value(0).toString();
    const QString url = values.value(1).toString();
    Log::warning("avatarName " + name);
    if (!name.isEmpty()) {
        // A download still running would otherwise replace this picture when it ends.
        fetching.stop();
        image.setTexture(builtInAvatar(name));
    } else if (!url.isEmpty()) {
        restart(fetching, showPictureAt(url));
    }
}

Routine AvatarUITool::showPictureAt(QString url) {
    const auto picture = makeFetch(url, "Player Avatar");
    co_await DownloadManager::Download(picture);
    // A failed download leaves the picture that was there.
    if (picture->texture) image.setTexture(picture->texture);
}

} // namespace korvi
