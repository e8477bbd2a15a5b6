// Downloaded 3D content: a GLB file, each of whose named scenes is a model.
#include "FuzzSetup.h"
#include "engine/render/ContentPackage.h"
#include "engine/render/Model.h"

#include <QFile>

using namespace korvi;

namespace {

/// A package of one textured, coloured rectangle.
QByteArray sample() {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Mesh mesh = flatRectangle({1, 2});
    mesh.vertices[2].color = {0.5f, 0.25f, 1, 0.75f};
    const Material lacquer{Material::Shading::Rounded, {1, 0.5f, 0, 1}, Texture(picture), 0.5f, /*transparent=*/true};
    return ContentPackage::pack({"Hall", {{share(mesh), share(lacquer), /*hidesOthers=*/true}}});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    // scripts/fuzz has the sample written into the corpus, as a first input.
    if (const QString folder = qEnvironmentVariable("KORVI_FUZZ_SEEDS"); !folder.isEmpty()) {
        QFile file(folder + "/sample.glb");
        if (file.open(QIODevice::WriteOnly)) file.write(sample());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto package = ContentPackage::open(fuzz::bytesOf(data, size));
    if (!package) return 0;
    if (package->names().isEmpty()) std::abort();
    for (const QString& name : package->names())
        if (!package->load(name)) std::abort();
    // What a package holds can be packed again.
    if (!ContentPackage::open(ContentPackage::pack(*package->loadFirst()))) std::abort();
    return 0;
}
