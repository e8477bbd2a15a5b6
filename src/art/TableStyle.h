#pragma once

#include "engine/math/Math.h"

#include <QColor>
#include <QString>

#include <array>

namespace korvi {

/// All that sets one table, and the room around it, apart from another.
struct TableStyle {
    enum class Floor { Planks, Carpet, Tiles };
    enum class Wall { Panels, Neon, Mountains, City };

    QString name;
    QColor cloth;
    QColor wood;
    QColor grain;
    /// Of the pocket castings and the sights.
    QColor metal;
    /// Of the line let into the rails.
    QColor inlay;
    int emblemPoints = 8;
    Floor floor = Floor::Planks;
    QColor floorColor;
    Wall wall = Wall::Panels;
    QColor wallColor;
    /// Of the room's own lights.
    QColor glow;
};

const std::array<TableStyle, 5>& tableThemes();

inline Color toColor(const QColor& color) { return {color.redF(), color.greenF(), color.blueF(), color.alphaF()}; }

} // namespace korvi
