// Writes the downloadable cues and tables of the shop's catalogue: korvi-paint-looks SOURCE_FOLDER OUTPUT_FOLDER

#include "art/CueArt.h"
#include "art/Painting.h"
#include "art/RoomArt.h"
#include "art/TableArt.h"
#include "art/TableModel.h"
#include "engine/render/ContentPackage.h"

#include <QDir>
#include <QSaveFile>
#include <QSvgRenderer>

using namespace korvi;

namespace {

using enum TableStyle::Floor;
using enum TableStyle::Wall;

// clang-format off
//                        name       cloth     wood      grain     metal     inlay     emblem  floor     wall                 glow
const TableStyle glacier{"Glacier", 0x4fb9d1, 0xdde6ee, 0x93a7ba, 0x9fb4c8, 0x2f8fb8, 6,  Tiles,  0x30414f, Panels,    0x2c4a60, 0xdff4ff};
// The lower-cased name goes into the file names, so this row gives "table2d_sunset_board.png" and
// "icon_sunset.png".
const TableStyle sunset {"Sunset",  0xd9793a, 0x3d2230, 0x150a12, 0xe59a7a, 0xffc26b, 16, Planks, 0x40281f, Panels,    0x552a33, 0xffc27a};
const TableStyle alpine {"Alpine",  0x6f9f3e, 0xc9964f, 0x6b3f16, 0x7c828c, 0x4a2c10, 5,  Planks, 0x7a5632, Mountains, 0x5c3d20, 0xfff0d0};
const TableStyle skyline{"Skyline", 0x17a5a5, 0x2c313c, 0x10131a, 0xdfe5ee, 0xffb347, 4,  Tiles,  0x262b38, City,      0x141827, 0xffd98a};
// clang-format on

constexpr QRectF iconArea{0, 0, 240, 240};

// Turns each catalogue entry into files in the output folder. Cues start from an SVG in the source
// folder, tables from a `TableStyle` alone. A failure throws and ends the run, but files written
// before it stay.
class Catalogue {
public:
    Catalogue(const QString& sources, const QString& output) : sources_(sources), output_(output) {
        // Creates missing parent folders too and accepts a folder that already exists. A failure
        // here goes unreported until the first `write` throws.
        output_.mkpath(".");
    }

    void addFlatCue(const QString& name) const { write("cue2d_" + name + ".png", addCuePicture(name).encodePng()); }

    // The flat picture becomes the model's material, so a solid cue needs the same drawing as a
    // flat one. It gets an icon as well, but no "cue2d_" file.
    void addSolidCue(const QString& name, const std::vector<float>& collars) const {
        write("cue3d_" + name + ".glb",
              ContentPackage::pack(cueModel(name, cueMaterial(addCuePicture(name)), collars)));
    }

    void addFlatTable(const TableStyle& style) const {
        const QString name = style.name.toLower();
        write("table2d_" + name + "_board.png", boardPicture(style).encodePng());
        write("table2d_" + name + "_cloth.png", emblemPicture(style).encodePng());
        addIcon(name, tablePreview(style));
    }

    // Writes two packages, the table and the room around it, so that "Alpine" gives
    // "table3d_alpine-table.glb" and "table3d_alpine-scene.glb". The icon is made as for a flat
    // table.
    void addSolidTable(const TableStyle& style) const {
        const QString name = style.name.toLower();
        const TableMaterials look(style);
        write("table3d_" + name + "-table.glb", ContentPackage::pack(tableModel(look.board, look.cloth, look.emblem)));
        write("table3d_" + name + "-scene.glb", ContentPackage::pack(roomModel(style)));
        addIcon(name, tablePreview(style));
    }

private:
    /// Writes the cue's icon, and gives its picture.
    Texture addCuePicture(const QString& name) const {
        QSvgRenderer drawing(sources_.filePath(name + ".svg"));
        // A missing or malformed file leaves the renderer invalid, and it would then draw nothing
        // and yield blank pictures.
        if (!drawing.isValid()) throw std::runtime_error("cannot read the drawing of " + name.toStdString());
        const QRectF area = drawing.viewBoxF();
        addIcon(name, Texture(art::paintPicture(iconArea.size().toSize(), iconArea, [&](QPainter& painter) {
                    painter.translate(iconArea.center());
                    // Turns the level cue counter-clockwise about the icon's centre. Its axis,
                    // from -150 to 160, then runs from about (14, 226) at the lower left to (233,
                    // 7) at the upper right of the 240 by 240 icon.
                    painter.rotate(-45);
                    drawing.render(&painter, QRectF(-150, -17, 310, 34));
                })));
        // Painted over the drawing's own view box at its default size, so the full picture is
        // neither turned nor cropped as the icon is.
        return Texture(
            art::paintPicture(drawing.defaultSize(), area, [&](QPainter& painter) { drawing.render(&painter, area); }));
    }

    void addIcon(const QString& name, const Texture& icon) const { write("icon_" + name + ".png", icon.encodePng()); }

    void write(const QString& fileName, const QByteArray& bytes) const {
        QSaveFile file(output_.filePath(fileName));
        // The bytes go to a temporary file that replaces the target only on `commit`. If opening
        // or writing fails, `commit` is not reached and an earlier file of that name stays whole.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            throw std::runtime_error("cannot write " + file.fileName().toStdString());
    }

    QDir sources_;
    QDir output_;
};

} // namespace

// The try block spans the whole function, so a wrong argument count, an unreadable drawing and a
// failed write all end as one line on standard error and exit code 1.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: korvi-paint-looks SOURCE_FOLDER OUTPUT_FOLDER");
    const Catalogue catalogue(argv[1], argv[2]);
    catalogue.addFlatCue("dragon");
    catalogue.addFlatCue("aurora");
    catalogue.addSolidCue("sceptre", {0.7f, 0.735f, 1.02f, 1.3f, 1.41f});
    catalogue.addSolidCue("comet", {0.7f, 1.41f});
    catalogue.addFlatTable(glacier);
    catalogue.addFlatTable(sunset);
    catalogue.addSolidTable(alpine);
    catalogue.addSolidTable(skyline);
    return 0;
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
