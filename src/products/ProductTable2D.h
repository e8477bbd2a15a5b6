#pragma once

#include "products/ProductWithTexturs2D.h"

namespace korvi {

struct ThemeData {
    Texture baseTexture;
    Color colorCode{1};
    Texture logoTexture;
};

/// The look of the flat table: the match's theme, unless the player chose a table or a cloth colour in the shop.
class ProductTable2D : public ProductWithTexturs2D {
public:
    ProductTable2D();

    MaterialRef boardMaterial;
    MaterialRef clothColorMaterial;
    MaterialRef clothMaterial;
    std::vector<ThemeData> themeData;
    /// Where the chosen table's pictures came from; "" on the theme's table.
    QString table2DBoardURL;
    QString table2DClothURL;
    /// The pictures of the theme last shown.
    Texture tableBoardDefault2DTexture;
    Texture tableClothDefault2DTexture;
    /// The player's own table.
    Color mainTable2DColor{1};
    Texture mainTableBoard2DTexture;
    Texture mainTableCloth2DTexture;

    /// Shows the player's own table in that theme. An index outside the themes counts as the first.
    void UpdateTableSelectColor(int index);
    int themeIndex() const { return themeIndex_; }
    /// Gives the cloth the colour stored under that key, if any, and starts the colour picker from the cloth's.
    void GetStartColor(const QString& key);
    void show(const ThemeData& look);

    Routine InitializeProduct(ProductProfile profile) override;
    Routine SetSources() override;

private:
    void onCreate() override;
    void showOwnTable();
    void takePickedColor(Color color);

    int themeIndex_ = 0;
    std::optional<Color> chosenTableColor_;
};

} // namespace korvi
