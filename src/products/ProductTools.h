/*
 * Declares the shop panels that show what the player has left or has chosen. They share one
 * pattern: onEnable shows the current values and subscribes, and showValues handles both those and
 * later reports.
 */
#pragma once

#include "products/Product.h"
#include "products/ProductUITool.h"

#include <array>

namespace korvi {

/// The computer-assisted shots left.
class AIUITool : public ProductUITool {
public:
    AIUITool();

private:
    void onEnable() override;
    void showValues(ProductKind kind, const QVariantList& values);

    ui::Label aiText{"shop.assist.count"};
};

/// The aim-line shots left.
class LinesUITool : public ProductUITool {
public:
    LinesUITool();

private:
    void onEnable() override;
    void showValues(ProductKind kind, const QVariantList& values);

    // Short, middle, long: the order in which ProductLines::SaveData reports the counts.
    std::array<ui::Label, 3> linesText{ui::Label{"shop.lines.short"}, ui::Label{"shop.lines.middle"},
                                       ui::Label{"shop.lines.long"}};
};

/// The chosen avatar.
class AvatarUITool : public ProductUITool {
public:
    AvatarUITool();

private:
    void onEnable() override;
    void showValues(ProductKind kind, const QVariantList& values);
    Routine showPictureAt(QString url);

    ui::Picture image{"shop.avatar.picture"};
    // The running download, kept so that a newer avatar can stop or replace it.
    RoutineHandle fetching;
};

} // namespace korvi
