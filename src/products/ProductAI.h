#pragma once

#include "products/Product.h"

namespace korvi {

/// The computer-assisted shots that the player has left.
class ProductAI : public Product {
public:
    static int aiCount();
    /// Never stores less than 0.
    static void setAiCount(int count);

    void ResetWhenBackToEditor() override {}
    Routine SetSources() override;
    /// Gives a few free shots to a player who had run out before this start.
    Routine FirstInitializeProduct() override;
    Routine InitializeProduct(ProductProfile profile) override;
};

} // namespace korvi
