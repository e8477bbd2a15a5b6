#pragma once

#include "products/Product.h"

namespace korvi {

/// The aim-line shots that the player has left. The longest line is used up first.
class ProductLines : public Product {
public:
    /// What the aim guide lines are multiplied by: from 0.125 with no shots left to 0.75.
    static float lineLength();
    static int shortLineCound();
    static int middleLineCound();
    static int longLineCound();
    static void setShortLineCound(int count);
    static void setMiddleLineCound(int count);
    static void setLongLineCound(int count);

    /// Reports the length and the three counts through `OnSetParameters`.
    static void SaveData();
    /// Charges one shot.
    static void CalculateLineLength();
    /// Charges one shot and gives the length for the next.
    static void OnShot(float& length);

    void ResetWhenBackToEditor() override {}
    Routine SetSources() override;
    Routine FirstInitializeProduct() override;
    Routine InitializeProduct(ProductProfile profile) override;

private:
    static inline float _lineLength = 0;
};

} // namespace korvi
