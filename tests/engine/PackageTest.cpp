/*
 * Packs a small model into a binary glTF file and opens it again, whole, edited, cut short or
 * damaged. An intact file must return the same mesh and material, and one whose JSON points
 * outside its data must be refused. Where a damaged file still opens, its indices must stay within
 * its vertices.
 */
#include "engine/core/Json.h"
#include "engine/render/ContentPackage.h"
#include "engine/render/Model.h"

#include <QTemporaryFile>
#include <QtEndian>
#include <gmock/gmock.h>

namespace korvi {
namespace {

// The changed normal, the vertex colour and the material settings differ from plain values, so a
// field lost in packing shows up in the comparison.
Model sample() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Mesh mesh = flatRectangle({1, 2});
    mesh.vertices[1].normal = {0, 0.6f, 0.8f};
    mesh.vertices[2].color = {0.5f, 0.25f, 1, 0.75f};
    const Material lacquer{Material::Shading::Rounded, {1, 0.5f, 0, 1}, Texture(picture), 0.5f, /*transparent=*/true};
    return {"Hall", {{share(mesh), share(lacquer), /*hidesOthers=*/true}}};
}

/// The sample's file after a JSON patch, with all its lengths right.
QByteArray patched(const char* operation, const char* path, const Json& value) {
    // The file has a 12-byte header with the total length at byte 8, then the JSON chunk with its
    // length at 12, its type at 16 and its text from 20 on.
    const QByteArray file = ContentPackage::pack(sample());
    const auto oldLength = qFromLittleEndian<quint32>(file.constData() + 12);
    const Json patch = Json::array({{{"op", operation}, {"path", path}, {"value", value}}});
    QByteArray json = jsonText(parseJson(file.mid(20, oldLength)).patch(patch)).toUtf8();
    // Chunks must fill whole groups of four bytes, so 1001 bytes of JSON are padded with spaces to
    // 1004.
    json = json.leftJustified((json.size() + 3) & ~3, ' ');
    QByteArray result = file.left(20) + json + file.mid(20 + oldLength);
    // Both lengths are written anew, so that a refusal is owed to the patched value and not to a
    // broken frame.
    qToLittleEndian(static_cast<quint32>(result.size()), result.data() + 8);
    qToLittleEndian(static_cast<quint32>(json.size()), result.data() + 12);
    return result;
}

TEST(Package, AModelComesBackAsItWasPacked) {
    const Model packed = sample();
    const auto package = ContentPackage::open(ContentPackage::pack(packed));
    ASSERT_TRUE(package);
    EXPECT_EQ(package->names(), QStringList{"Hall"});
    EXPECT_FALSE(package->load("Table"));
    const Model::Piece& piece = package->load("Hall")->pieces.at(0);
    EXPECT_TRUE(*piece.mesh == *packed.pieces[0].mesh);
    EXPECT_TRUE(piece.hidesOthers);
    EXPECT_EQ(piece.material->texture.image().pixelColor(1, 1), QColor(Qt::red));
    // The loaded texture is a separate one, so its pixel is checked above and the packed texture
    // put in its place before the materials are compared as a whole.
    piece.material->texture = packed.pieces[0].material->texture;
    EXPECT_TRUE(*piece.material == *packed.pieces[0].material);
}

TEST(Package, WhatPointsOutsideItsOwnDataIsRefused) {
    QTemporaryFile outside;
    ASSERT_TRUE(outside.open());
    // The outside file holds a real picture, so a reference to it cannot fail merely because there
    // is nothing to read.
    outside.write(sample().pieces[0].material->texture.encodePng());
    outside.flush();
    // Paths ending in "-" append to an array, and adding at an existing member replaces it. The
    // child list of node 0 names the node itself, which would make a loop.
    const std::pair<const char*, Json> defects[] = {
        {"/buffers/-", {{"uri", toJson(outside.fileName())}, {"byteLength", outside.size()}}},
        {"/images/-", {{"uri", toJson(outside.fileName())}}},
        {"/images/0/bufferView", 0},
        {"/bufferViews/0/byteOffset", 1 << 20},
        {"/bufferViews/5/byteLength", 1 << 20},
        {"/accessors/0/count", 1000},
        {"/accessors/0/byteOffset", 40},
        {"/accessors/4/bufferView", 99},
        {"/accessors/4/bufferView", 0}, // indices beyond the vertices
        {"/meshes/0/primitives/0/indices", 99},
        {"/meshes/0/primitives/0/attributes/NORMAL", 99},
        {"/meshes/0/primitives/0/material", -1},
        {"/nodes/0/children", Json::array({0})},
        {"/scenes", Json::array()},
    };
    // A harmless patch has to open first; otherwise the refusals below could come from the
    // patching itself.
    ASSERT_TRUE(ContentPackage::open(patched("add", "/scenes/0/name", "Harmless")));
    for (const auto& [path, value] : defects) EXPECT_FALSE(ContentPackage::open(patched("add", path, value))) << path;
}

TEST(Package, ACutFileIsRefusedAndADamagedOneIsNeverUnsafeToDraw) {
    const QByteArray file = ContentPackage::pack(sample());
    for (qsizetype place = 0; place < file.size(); place += 7) {
        EXPECT_FALSE(ContentPackage::open(file.left(place))) << place;
        QByteArray damaged = file;
        damaged[place] = static_cast<char>(damaged[place] ^ 0x09); // turns most digits into others
        const auto package = ContentPackage::open(damaged);
        // Damage that goes unnoticed, as in a colour, is allowed; only the indices are held to a
        // rule then.
        if (!package) continue;
        const Mesh& mesh = *package->loadFirst()->pieces.at(0).mesh;
        EXPECT_LT(std::ranges::max(mesh.indices), mesh.vertices.size()) << place;
    }
}

} // namespace
} // namespace korvi
