#pragma once

#include "products/Product.h"

namespace korvi {

class UIManager;

/// The chosen avatar: a built-in picture known by its name, or a picture at an address.
class ProductAvatar : public Product {
public:
    QString avatarURL;
    QString avatarName;

    /// Absent outside the menu scene.
    Handle<UIManager> homeMenuManager();
    /// Reports the avatar once the menu is there to hear of it.
    Routine WaitForHomeMenuManager();

    void ResetWhenBackToEditor() override {}
    Routine SetSources() override;
    Routine InitializeProduct(ProductProfile profile) override;
    bool IsInUse(const ProductData& data) const override;

private:
    void report() const;

    Handle<UIManager> _homeMenuManager;
    RoutineHandle waitingForMenu;
};

} // namespace korvi
