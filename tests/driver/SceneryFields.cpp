/*
 * Answers the "drawn" command with short hashes of what the renderer would be given. A frame is
 * captured from the camera that draws to the window, its draws are split into table scenery and
 * cue, and each group goes through the same hash, so nothing has to be painted.
 */
#include "driver/Driver.h"
#include "engine/render/Frame.h"
#include "engine/render/Viewfinder.h"

#include <QCryptographicHash>

namespace korvi::driver {
namespace {

QString fingerprint(const std::vector<Draw>& draws) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const Draw& draw : draws) {
        // One common pixel format keeps the hash from depending on how the picture happens to be
        // stored.
        const QImage picture = draw.material.texture.image().convertedTo(QImage::Format_ARGB32);
        const Color& color = draw.material.color;
        hash.addData({picture.constBits(), picture.sizeInBytes()});
        hash.addData(QColor::fromRgbF(color.r, color.g, color.b).name().toUtf8());
        // Just the number of vertices counts, so moving or reshaping a mesh leaves the fingerprint
        // as it was.
        hash.addData(QByteArray::number(draw.mesh->vertices.size()));
    }
    return hash.result().toHex().left(8);
}

/// Fingerprints of the table and of the cue that the renderer is given, to compare devices and moments even headless.
const Command drawn("drawn", [](Driver&, const Json&, Json& reply) {
    const Camera* camera = Viewfinder::findCamera(/*drawsToWindow=*/true);
    if (!camera) throw Refusal("no table is on view");
    Frame frame = Frame::capture(*camera);
    // The cue is told from the other props by its rounded shading, and without such a prop "cue"
    // is empty.
    std::erase_if(frame.props, [](const Draw& draw) { return draw.material.shading != Material::Shading::Rounded; });
    reply["table"] = toJson(fingerprint(frame.stage.scenery));
    reply["cue"] = toJson(frame.props.empty() ? QString() : fingerprint(frame.props));
});

} // namespace
} // namespace korvi::driver
