#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

namespace korvi {

/// The panel beside the product list that goes with one category.
class ProductUITool : public Component {
public:
    QString productType;
    ui::View panel;

protected:
    ProductUITool(QString category, const QString& panelName) : productType(std::move(category)), panel(panelName) {}
};

} // namespace korvi
