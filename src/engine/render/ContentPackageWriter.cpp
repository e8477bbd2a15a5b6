/*
 * Writes a model as a GLB file that `ContentPackage::open` can read back. The `Writer`'s
 * constructor goes through the pieces and builds two things side by side: the JSON document and
 * the binary data that it refers to by offset. Entries are added before whatever refers to them,
 * since `add` returns the index to refer to. `file` then joins both parts behind their headers.
 */
#include "engine/core/Json.h"
#include "engine/render/ContentPackage.h"
#include "engine/render/Model.h"

#include <QtEndian>
#include <tiny_gltf.h>

namespace korvi {
namespace {

// The number as 4 bytes, lowest first, as GLB wants its lengths: 20 becomes 14 00 00 00 in
// hexadecimal.
QByteArray word(qsizetype number) {
    QByteArray bytes(4, 0);
    qToLittleEndian(static_cast<quint32>(number), bytes.data());
    return bytes;
}

// Pads to a multiple of 4, as GLB chunks require: 5 bytes become 8, and 8 stay 8.
QByteArray aligned(const QByteArray& bytes, char filler) {
    return bytes.leftJustified((bytes.size() + 3) & ~3, filler);
}

// Relies on the vector's components being floats that lie next to each other in memory, starting
// at `x`.
template <class Vector>
Json numbers(const Vector& vector) {
    return std::vector<float>(&vector.x, &vector.x + Vector::length());
}

class Writer {
public:
    explicit Writer(const Model& model) {
        Json primitives = Json::array();
        for (const Model::Piece& piece : model.pieces) primitives.push_back(primitive(piece));
        add("meshes", {{"primitives", primitives}});
        // One scene with one node that holds the mesh. The inner `add` runs first and supplies the
        // node's index.
        add("scenes", {{"name", toJson(model.name)}, {"nodes", Json::array({add("nodes", {{"mesh", 0}})})}});
        // Comes last, because `data_` has its final size only after the pieces are written.
        add("buffers", {{"byteLength", data_.size()}});
    }

    QByteArray file() const {
        const QByteArray json = aligned(jsonText(document_).toUtf8(), ' ');
        // The length of 4 takes in the literal's closing zero, which is part of the chunk's type.
        // `data_` needs no padding here, as `view` pads whatever it appends.
        const QByteArray chunks = word(json.size()) + "JSON" + json + word(data_.size()) + QByteArray("BIN", 4) + data_;
        // The total includes the 12 bytes of the file header itself: the mark, the container
        // version and this length.
        return "glTF" + word(2) + word(chunks.size() + 12) + chunks;
    }

private:
    std::size_t add(const char* list, const Json& entry) {
        document_[list].push_back(entry);
        return document_[list].size() - 1;
    }

    // The entry is made before the bytes are appended, so its offset is where they will start. It
    // records the unpadded length: 6 bytes of indices are listed as 6, while `data_` grows by 8.
    std::size_t view(const QByteArray& bytes) {
        const Json entry{{"buffer", 0}, {"byteOffset", data_.size()}, {"byteLength", bytes.size()}};
        data_ += aligned(bytes, 0);
        return add("bufferViews", entry);
    }

    template <class T>
    std::size_t accessor(const std::vector<T>& values, const std::string& type, int componentType) {
        const QByteArray bytes(reinterpret_cast<const char*>(values.data()), std::ssize(values) * qsizetype{sizeof(T)});
        return add(
            "accessors",
            {{"bufferView", view(bytes)}, {"componentType", componentType}, {"count", values.size()}, {"type", type}});
    }

    // Writes one vertex field as an accessor of its own, tightly packed. The mesh must have at
    // least one vertex, because the bounds start from the first value.
    template <class T>
    std::size_t attribute(const Mesh& mesh, T Vertex::*field) {
        std::vector<T> values;
        values.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) values.push_back(vertex.*field);
        // Three components mean a position or a normal here; texture coordinates have 2 and colors
        // 4, and they stay as they are.
        if constexpr (T::length() == 3)
            for (T& value : values) value.z *= -1; // glTF is right-handed
        T least = values.front(), greatest = least;
        // Bounds are taken after the flip, as they must describe the stored values: z from 1 to 3
        // is stored as -1 to -3, giving a minimum of -3.
        for (const T& value : values) {
            least = glm::min(least, value);
            greatest = glm::max(greatest, value);
        }
        const std::size_t index = accessor(values, "VEC" + std::to_string(T::length()), TINYGLTF_COMPONENT_TYPE_FLOAT);
        document_["accessors"][index].update({{"min", numbers(least)}, {"max", numbers(greatest)}});
        return index;
    }

    std::size_t texture(const Material& material) {
        // Materials that share a texture share one image entry. The map's size before the
        // insertion is the index that the new image will get.
        const auto [known, isNew] = images_.try_emplace(material.texture.url(), images_.size());
        if (isNew) add("images", {{"bufferView", view(material.texture.encodePng())}, {"mimeType", "image/png"}});
        const int wrap = material.repeats ? TINYGLTF_TEXTURE_WRAP_REPEAT : TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        const std::size_t sampler = add("samplers", {{"wrapS", wrap}, {"wrapT", wrap}});
        return add("textures", {{"source", known->second}, {"sampler", sampler}});
    }

    std::size_t material(const Material& source) {
        Json surface{{"baseColorFactor", numbers(source.color)}, {"metallicFactor", 0}};
        // The reverse of what the reader does: a gloss of 0.75 is written as a roughness of 0.25.
        surface["roughnessFactor"] = 1 - source.gloss;
        if (source.texture) surface["baseColorTexture"]["index"] = texture(source);
        Json entry{{"pbrMetallicRoughness", surface}, {"doubleSided", true}};
        if (source.transparent) entry["alphaMode"] = "BLEND";
        if (source.shading == Material::Shading::Rounded) entry["extras"]["rounded"] = true;
        if (source.shading == Material::Shading::Flat) {
            entry["extensions"]["KHR_materials_unlit"] = Json::object();
            // Assigned rather than appended, so several flat materials still list the extension
            // once.
            document_["extensionsUsed"] = Json::array({"KHR_materials_unlit"});
        }
        return add("materials", entry);
    }

    Json primitive(const Model::Piece& piece) {
        const Mesh& mesh = *piece.mesh;
        Json entry;
        entry["attributes"] = {{"POSITION", attribute(mesh, &Vertex::position)},
                               {"NORMAL", attribute(mesh, &Vertex::normal)},
                               {"TEXCOORD_0", attribute(mesh, &Vertex::uv)},
                               {"COLOR_0", attribute(mesh, &Vertex::color)}};
        entry["indices"] = accessor(mesh.indices, "SCALAR", TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        entry["material"] = material(*piece.material);
        if (piece.hidesOthers) entry["extras"]["hidesOthers"] = true;
        return entry;
    }

    Json document_{{"asset", {{"version", "2.0"}}}};
    QByteArray data_;
    std::map<QString, std::size_t> images_;
};

} // namespace

QByteArray ContentPackage::pack(const Model& model) { return Writer(model).file(); }

} // namespace korvi
