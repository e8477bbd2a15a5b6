/*
 * Builds a cue in two shapes, a flat picture and a turned solid, which can wear the same material.
 * The outline in the picture shapes the solid too: its taper sets both the radius of a ring and
 * how much of the picture's height the ring shows. Positions along the solid run from -cueLength
 * at the butt to 0 at the tip.
 */
#include "art/CueArt.h"

#include "art/Shapes.h"

namespace korvi {
namespace {

using namespace art;

constexpr int cueCount = 10;
constexpr float pictureWidth = cueLength / 30;
// The outline in the pictures, as shares of half their height.
constexpr float tipShare = 0.36f, buttShare = 0.9f;
constexpr float slimming = 0.85f; // a turned cue looks thicker than its picture

float outlineShare(float along) { return mix(tipShare, buttShare, -along / cueLength); }
// About 0.0074 at the tip and 0.0185 at the butt.
float radiusAt(float along) { return outlineShare(along) * pictureWidth / 2 * slimming; }

void addTurning(Mesh& mesh, const std::vector<Ring>& rings) {
    // Only way.x picks the height in the picture, so points with opposite way.y show the same
    // paint.
    sweep(mesh, rings, circle(20), [](const Ring& ring, Vec2 way) {
        // The picture's middle band: its edges are shaded, and the lamp does that here.
        const Vec2 uv{std::clamp(1 + ring.along / cueLength, 0.002f, 0.998f),
                      0.5f + 0.36f * way.x * outlineShare(ring.along)};
        // A ring's normal holds its share along the cue first, then its share outward.
        return Vertex{Vec3(way * ring.radius, ring.along), Vec3(way * ring.normal.y, ring.normal.x), uv};
    });
}

Mesh shaftMesh() {
    const float butt = radiusAt(-cueLength), tip = radiusAt(0);
    // Rings run from butt to tip. A ring of radius 0 closes each end, and the narrower ring beside
    // it bevels the rim.
    std::vector<Ring> rings{{-cueLength, 0, {-1, 0}}, {-cueLength, butt * 0.8f, {-0.8f, 0.6f}}};
    for (const float share : fractions(12)) {
        const float along = mix(0.006f - cueLength, -0.003f, share);
        rings.push_back({along, radiusAt(along)});
    }
    rings.insert(rings.end(), {{-0.001f, tip * 0.7f, {0.7f, 0.7f}}, {0, 0, {1, 0}}});
    Mesh mesh;
    addTurning(mesh, rings);
    return mesh;
}

Mesh collarsMesh(const std::vector<float>& distances) {
    constexpr float halfWidth = 0.008f, rise = 0.0035f;
    Mesh mesh;
    for (const float distance : distances) {
        // The outer rings keep the shaft's radius, so the collar rises out of its surface.
        const float radius = radiusAt(-distance);
        addTurning(mesh, smoothed({{-distance - halfWidth, radius},
                                   {-distance - halfWidth / 2, radius + rise},
                                   {-distance + halfWidth / 2, radius + rise},
                                   {-distance + halfWidth, radius}}));
    }
    return mesh;
}

} // namespace

std::vector<Texture> cuePictures() {
    std::vector<Texture> pictures;
    pictures.reserve(cueCount);
    for (int number = 0; number < cueCount; ++number)
        pictures.push_back(Texture::asset(QString("images/cues/cue%1.svg").arg(number)));
    return pictures;
}

Mesh flatCueMesh() {
    Mesh mesh = flatRectangle({cueLength, pictureWidth});
    // A quarter turn and a shift: the picture's right end, x = cueLength / 2, lands on z = 0 as
    // the tip. Negating z makes this a turn, not a mirror image.
    for (Vertex& vertex : mesh.vertices) vertex.position = {-vertex.position.z, 0, vertex.position.x - cueLength / 2};
    return mesh;
}

MaterialRef cueMaterial(const Texture& picture) {
    return share(
        Material{.shading = Material::Shading::Rounded, .texture = picture, .gloss = 0.4f, .transparent = true});
}

Model cueModel(const QString& name, const MaterialRef& material, const std::vector<float>& collars) {
    Model model{name, {{share(shaftMesh()), material}}};
    if (collars.empty()) return model;
    // Follows the shading of the cue's material, which must not be null, but takes no texture from
    // it.
    const Material gold{.shading = material->shading, .color = {1, 0.8f, 0.3f, 1}, .gloss = 1, .transparent = true};
    model.pieces.push_back({share(collarsMesh(collars)), share(gold)});
    return model;
}

} // namespace korvi
