/*
 * Decides how the flat table looks by layering three sources: the theme, the pictures of a chosen
 * product, and a cloth colour the player picked. showOwnTable merges them and runs after a change
 * of theme or of sources. Picked colours are stored per table, with one further key pointing at
 * the current table's, so a colour returns with its table.
 */
#include "products/ProductTable2D.h"

#include "art/TableArt.h"
#include "art/TableModel.h"
#include "products/GradientTool.h"

namespace korvi {
namespace {

/// Under this key is the key of the chosen table's cloth colour.
constexpr const char* clothColorKeyKey = "Table2DClothColorKey";

QString clothColorKeyOf(const QString& type, const QString& name) { return "Table2DClothColor_" + type + "_" + name; }
QString clothColorKey() { return DataManager::GetStringData(clothColorKeyKey); }

/// A board picture shows the colour of its own cloth in its middle.
std::optional<Color> clothColorOf(const Texture& board) {
    const QImage image = board.image();
    if (image.isNull()) return std::nullopt;
    return toColor(QColor(image.pixel(image.rect().center())));
}

} // namespace

ProductTable2D::ProductTable2D() {
    for (const TableStyle& style : tableThemes()) {
        themeData.push_back({boardPicture(style), toColor(style.cloth), emblemPicture(style)});
        themeName.push_back(titlePicture(style));
    }
    const TableMaterials look(tableThemes().front());
    boardMaterial = look.board;
    clothColorMaterial = look.cloth;
    clothMaterial = look.emblem;
    // These lists use the same order as chosenPictures: 0 is the board, 1 the cloth picture.
    materials = {boardMaterial, clothMaterial};
    firstTextures = {themeData.front().baseTexture, themeData.front().logoTexture};
}

void ProductTable2D::onCreate() {
    listen(GradientTool::OnSelectColor, &ProductTable2D::takePickedColor);
    showOwnTable();
}

void ProductTable2D::UpdateTableSelectColor(int index) {
    themeIndex_ = index >= 0 && index < std::ssize(themeData) ? index : 0;
    showOwnTable();
}

// Changes the materials alone, so showOwnTable can bring the player's table back after another
// look was shown.
void ProductTable2D::show(const ThemeData& look) {
    boardMaterial->texture = look.baseTexture;
    clothColorMaterial->color = look.colorCode;
    clothMaterial->texture = look.logoTexture;
}

void ProductTable2D::showOwnTable() {
    const ThemeData& theme = themeData[static_cast<std::size_t>(themeIndex_)];
    tableBoardDefault2DTexture = theme.baseTexture;
    tableClothDefault2DTexture = theme.logoTexture;
    mainTableBoard2DTexture = chosenPictures.value(0) ? chosenPictures[0] : theme.baseTexture;
    mainTableCloth2DTexture = chosenPictures.value(1) ? chosenPictures[1] : theme.logoTexture;
    table2DBoardURL = chosenAddress(0);
    table2DClothURL = chosenAddress(1);
    show({mainTableBoard2DTexture, chosenTableColor_.value_or(theme.colorCode), mainTableCloth2DTexture});
    // This has to follow show: a stored colour overrides the one just set, and without one the
    // colour is read back from the material.
    GetStartColor(clothColorKey());
}

void ProductTable2D::GetStartColor(const QString& key) {
    if (const auto stored = DataManager::GetColorData(key)) clothColorMaterial->color = *stored;
    mainTable2DColor = clothColorMaterial->color;
    GradientTool::SetStartColor(mainTable2DColor);
}

void ProductTable2D::takePickedColor(Color color) {
    // Before a table has been applied there is no key, so one with an empty product name is made:
    // a type "T" would give "Table2DClothColor_T_".
    if (clothColorKey().isEmpty()) DataManager::SetStringData(clothColorKeyKey, clothColorKeyOf(type, {}));
    DataManager::SetColorData(clothColorKey(), color);
    mainTable2DColor = clothColorMaterial->color = color;
}

Routine ProductTable2D::InitializeProduct(ProductProfile profile) {
    const QString key = clothColorKeyOf(profile.data.type, profile.data.name);
    DataManager::SetStringData(clothColorKeyKey, key);
    if (!profile.data.xmlNode) DataManager::DeleteKeyData(key); // the way back to the themes' own colours
    co_await ProductWithTexturs2D::InitializeProduct(profile);
}

Routine ProductTable2D::SetSources() {
    co_await ProductWithTexturs2D::SetSources();
    // Taken from the middle pixel of the board picture. Without an image there is no value, and
    // showOwnTable uses the theme's cloth colour.
    chosenTableColor_ = clothColorOf(chosenPictures.value(0));
    showOwnTable();
}

} // namespace korvi
