/*
 * Turns the bytes of a GLB file into models. `open` checks the outer layout, lets tinygltf parse
 * the file, and then has one `Reader` walk the nodes of each scene, baking their placements into
 * the vertices. A failed check throws `Unsound`, which `open` turns into null, so no half-read
 * package gets out. The limits on numbers, pixels and nodes are totals for the package, because
 * the same `Reader` counts across its scenes.
 */
#include "engine/render/ContentPackage.h"

#include "engine/core/Json.h"
#include "engine/render/Model.h"

#include <QtEndian>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace korvi {
namespace {

constexpr qsizetype maxFileSize = 32 << 20;    // bytes
constexpr std::size_t maxElements = 4'000'000; // numbers read from one package
constexpr qint64 maxPixels = 16 << 20;         // of all its pictures
constexpr int maxNodes = 1024;                 // visited, so a cycle ends too
constexpr qsizetype jsonChunkStart = 20;       // after the file's header and the chunk's
constexpr qsizetype jsonLengthOffset = 12, fileLengthOffset = 8;

// Thrown by `require` and caught in `open`; it carries no reason, since the caller just gets null.
struct Unsound {};

void require(bool condition) {
    if (!condition) throw Unsound{};
}

// tinygltf marks an absent reference with -1, so a missing index fails here just like one past the
// end.
template <class T>
const T& item(const std::vector<T>& items, int index) {
    require(index >= 0 && static_cast<std::size_t>(index) < items.size());
    return items[static_cast<std::size_t>(index)];
}

/// What must hold before the glTF library may see the file: it trusts lengths, and opens the files that a "uri" names.
void checkEnvelope(const QByteArray& bytes) {
    // More than 20 bytes must be there before the length words at offsets 8 and 12 are read.
    require(bytes.size() > jsonChunkStart && bytes.size() <= maxFileSize && bytes.startsWith("glTF"));
    require(qFromLittleEndian<quint32>(bytes.constData() + fileLengthOffset) == bytes.size());
    const qsizetype jsonLength = qFromLittleEndian<quint32>(bytes.constData() + jsonLengthOffset);
    // The 8 bytes are the binary chunk's own header. With 100 bytes of JSON the data starts at 20
    // + 100 + 8 = 128, and its length stands at 120.
    const qsizetype dataStart = jsonChunkStart + jsonLength + 8;
    require(dataStart <= bytes.size());
    // The binary chunk must end exactly where the file ends, so a further chunk is refused. A file
    // with JSON alone already fails the line above.
    require(qFromLittleEndian<quint32>(bytes.constData() + dataStart - 8) == bytes.size() - dataStart);
    const Json document = parseJson(QString::fromUtf8(bytes.mid(jsonChunkStart, jsonLength)));
    // Even a "uri" with embedded data is refused; buffers and pictures have to come from the
    // binary chunk.
    for (const char* kind : {"buffers", "images"})
        for (const Json& entry : jsonField<std::vector<Json>>(document, kind)) require(!entry.contains("uri"));
}

/// Turns a parsed file into models, checking every index and length on the way.
class Reader {
public:
    // Pictures are read before any scene and in file order, so that a texture's `source` also
    // indexes `pictures_`.
    explicit Reader(const tinygltf::Model& file) : file_(file) {
        for (const auto& image : file.images) pictures_.push_back(readPicture(image));
    }

    ModelRef read(const tinygltf::Scene& scene) {
        Model model{.name = QString::fromStdString(scene.name)};
        for (const int node : scene.nodes) readNode(item(file_.nodes, node), Mat4{1}, model);
        require(!model.name.isEmpty() && !model.pieces.empty());
        return std::make_shared<const Model>(std::move(model));
    }

private:
    // The view points into the parsed file and is valid while that lives. The length is compared
    // with what is left after the offset, because adding the two could wrap around.
    QByteArrayView bytesOf(const tinygltf::BufferView& view) const {
        const auto& data = item(file_.buffers, view.buffer).data;
        require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset);
        return {data.data() + view.byteOffset, static_cast<qsizetype>(view.byteLength)};
    }

    // Decodes once to learn the size and to count the pixels toward the package's total, then
    // drops the result. The returned texture captures its own copy of the packed bytes, so it may
    // outlive the parsed file.
    Texture readPicture(const tinygltf::Image& image) {
        const QByteArray bytes = bytesOf(item(file_.bufferViews, image.bufferView)).toByteArray();
        const QSize size = Texture::decode(bytes).image().size();
        pixels_ += qint64{size.width()} * size.height();
        require(!size.isEmpty() && pixels_ <= maxPixels);
        return Texture::painted([bytes] { return Texture::decode(bytes).image(); }); // kept packed until shown
    }

    // Copies an accessor into a vector. The accessor must have exactly the expected type and
    // component type, because `sizeof(T)` bytes are copied for each element without conversion.
    template <class T>
    std::vector<T> readValues(int accessorIndex, int type, int componentType) {
        const auto& accessor = item(file_.accessors, accessorIndex);
        const auto& view = item(file_.bufferViews, accessor.bufferView);
        const QByteArrayView bytes = bytesOf(view);
        // A stride of 0 means that the elements are tightly packed.
        const std::size_t stride = view.byteStride ? view.byteStride : sizeof(T);
        require(accessor.type == type && accessor.componentType == componentType);
        // The count is capped before it is added, which keeps the sum from overflowing. An empty
        // accessor is refused, so callers may rely on at least one value.
        require(accessor.count > 0 && accessor.count <= maxElements && (elements_ += accessor.count) <= maxElements);
        // The last element needs its own size and not a full stride: 3 `Vec3` at a stride of 16
        // take 2 * 16 + 12 = 44 bytes.
        require(accessor.byteOffset <= view.byteLength &&
                (accessor.count - 1) * stride + sizeof(T) <= view.byteLength - accessor.byteOffset);
        std::vector<T> values(accessor.count);
        // Copied bytewise, since the data need not be aligned for `T`.
        for (std::size_t i = 0; i < values.size(); ++i)
            std::memcpy(static_cast<void*>(&values[i]), bytes.data() + accessor.byteOffset + i * stride, sizeof(T));
        return values;
    }

    // Fills one field of the vertices. An attribute that the file lacks leaves that field at its
    // default. The first one read sets the number of vertices, and later ones must match it.
    template <class T>
    void readAttribute(const tinygltf::Primitive& primitive, const char* name, T Vertex::*field, Mesh& mesh) {
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return;
        // tinygltf's type constants for vectors of 2, 3 and 4 equal their lengths, so
        // `T::length()` serves as the type.
        const auto values = readValues<T>(found->second, T::length(), TINYGLTF_COMPONENT_TYPE_FLOAT);
        if (mesh.vertices.empty()) mesh.vertices.resize(values.size());
        require(values.size() == mesh.vertices.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            // One test covers all components, as an infinity or NaN in any of them spoils the sum.
            // It also refuses finite values whose square overflows a float, such as 1e20.
            require(std::isfinite(glm::dot(values[i], values[i])));
            mesh.vertices[i].*field = values[i];
        }
    }

    // Reads one primitive into a mesh of its own. A primitive without indices is refused, because
    // its index of -1 fails in `item`.
    MeshRef readMesh(const tinygltf::Primitive& primitive, const Mat4& placement) {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"));
        Mesh mesh;
        readAttribute(primitive, "POSITION", &Vertex::position, mesh);
        readAttribute(primitive, "NORMAL", &Vertex::normal, mesh);
        readAttribute(primitive, "TEXCOORD_0", &Vertex::uv, mesh);
        readAttribute(primitive, "COLOR_0", &Vertex::color, mesh);
        mesh.indices =
            readValues<std::uint16_t>(primitive.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        // `readValues` returns at least one index, as `max` requires. Comparing the largest is
        // enough to keep the others within the vertices too.
        require(std::ranges::max(mesh.indices) < mesh.vertices.size());
        for (Vertex& vertex : mesh.vertices) {
            // The placement is in glTF's right-handed space, so it has to be applied before z is
            // flipped.
            vertex.position = placement * glm::vec4(vertex.position, 1);
            // The 3 by 3 part leaves out the translation, which must not move a direction.
            vertex.normal = glm::mat3(placement) * vertex.normal;
            vertex.position.z *= -1; // glTF is right-handed
            vertex.normal.z *= -1;
        }
        return share(std::move(mesh));
    }

    // Gloss is the opposite of roughness: 0.25 becomes 0.75. The "rounded" extra is tested last
    // and so wins over the unlit extension.
    MaterialRef readMaterial(const tinygltf::Material& source) const {
        using enum Material::Shading;
        const auto& surface = source.pbrMetallicRoughness;
        Material material{.shading = source.extensions.contains("KHR_materials_unlit") ? Flat : Lit,
                          .gloss = clamp01(1 - static_cast<float>(surface.roughnessFactor)),
                          .transparent = source.alphaMode == "BLEND"};
        if (source.extras.Has("rounded")) material.shading = Rounded;
        if (surface.baseColorFactor.size() == 4) material.color = glm::make_vec4(surface.baseColorFactor.data());
        if (surface.baseColorTexture.index >= 0) {
            const auto& texture = item(file_.textures, surface.baseColorTexture.index);
            material.texture = item(pictures_, texture.source);
            // A texture without a sampler repeats, as glTF has it. `wrapS` decides for both
            // directions, because a material has a single `repeats`.
            material.repeats =
                texture.sampler < 0 || item(file_.samplers, texture.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT;
        }
        return share(std::move(material));
    }

    // A full matrix takes precedence over separate parts. Otherwise a point is scaled first, then
    // rotated, then moved.
    static Mat4 placementOf(const tinygltf::Node& node) {
        if (node.matrix.size() == 16) return glm::make_mat4(node.matrix.data());
        Mat4 placement{1};
        // glTF stores a quaternion as x, y, z, w, whereas this constructor takes w first.
        if (const auto& q = node.rotation; q.size() == 4)
            placement = glm::mat4_cast(glm::dquat(q[3], q[0], q[1], q[2]));
        if (node.scale.size() == 3) placement = glm::scale(placement, Vec3(glm::make_vec3(node.scale.data())));
        // Written straight into the last column, so that neither the rotation nor the scale
        // affects it.
        if (node.translation.size() == 3) placement[3] = {glm::make_vec3(node.translation.data()), 1};
        return placement;
    }

    // Adds the pieces of a node and of those below it, children first. Placements multiply down
    // the tree, so a mesh used by two nodes is read twice, once for each placement.
    void readNode(const tinygltf::Node& node, const Mat4& parent, Model& model) {
        require(++nodes_ <= maxNodes);
        const Mat4 placement = parent * placementOf(node);
        for (const int child : node.children) readNode(item(file_.nodes, child), placement, model);
        if (node.mesh < 0) return;
        for (const auto& primitive : item(file_.meshes, node.mesh).primitives) {
            // Primitives count toward the same limit as nodes: one node whose mesh has 3
            // primitives uses up 4.
            require(++nodes_ <= maxNodes);
            model.pieces.push_back({readMesh(primitive, placement),
                                    readMaterial(item(file_.materials, primitive.material)),
                                    primitive.extras.Has("hidesOthers")});
        }
    }

    // Refers to a local of `open`, so a reader must not outlive that call.
    const tinygltf::Model& file_;
    std::vector<Texture> pictures_;
    std::size_t elements_ = 0;
    qint64 pixels_ = 0;
    int nodes_ = 0;
};

} // namespace

ContentPackageRef ContentPackage::open(const QByteArray& bytes) try {
    checkEnvelope(bytes);
    tinygltf::TinyGLTF library;
    library.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                              void*) { return true; },
                           nullptr); // `Reader` decodes them, within the game's limits
    tinygltf::Model file;
    std::string error, warning;
    // The cast can't cut the size short, since `checkEnvelope` has limited it to 32 MiB.
    require(library.LoadBinaryFromMemory(&file, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned>(bytes.size())));
    // Together with the check for a name and a piece in `Reader::read`, this guarantees that
    // `loadFirst` has a model to return.
    require(!file.scenes.empty());
    Reader reader(file);
    // Created non-const so that the models can be added; callers receive it as const.
    const auto package = std::make_shared<ContentPackage>();
    for (const auto& scene : file.scenes) package->models_.push_back(reader.read(scene));
    return package;
} catch (const Unsound&) {
    return nullptr;
} catch (const std::exception&) { // the library's own complaints
    return nullptr;
}

QStringList ContentPackage::names() const {
    QStringList names;
    for (const ModelRef& model : models_) names.append(model->name);
    return names;
}

// `names` lists the models in the order of `models_`, so a position in one fits the other. Of two
// models with the same name, the first is returned.
ModelRef ContentPackage::load(const QString& name) const {
    const auto index = names().indexOf(name);
    return index < 0 ? nullptr : models_[static_cast<std::size_t>(index)];
}

} // namespace korvi
