/*
 * Gives pictures a common handle over two kinds of source: an asset, loaded on first use, and a
 * paint function, published in a shared table under a numeric id. An empty id marks the asset
 * kind, and image and url both branch on it. The table entry goes when the last copy of the
 * texture does.
 */
#include "engine/core/Texture.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

namespace korvi {
namespace {

constexpr int maxDecodedSide = 4096; // pixels

using Sources = QHash<QString, std::function<QImage()>>;

/// Shared with every texture, because static textures may outlive any static table.
std::shared_ptr<Sources> imagesById() {
    static const auto images = std::make_shared<Sources>();
    return images;
}

} // namespace

struct Texture::Data {
    QString assetPath;
    QString id;
    QImage image;
    std::shared_ptr<Sources> published = imagesById();

    ~Data() { published->remove(id); }
};

Texture::Texture(const QImage& image) {
    if (!image.isNull()) *this = painted([image] { return image; });
}

Texture Texture::painted(std::function<QImage()> paint) {
    static quint64 lastId = 0;
    Texture texture;
    texture.data_ = std::make_shared<Data>();
    // Counting starts at 1 and ids are not reused, so an old url cannot reach a newer picture.
    texture.data_->id = QString::number(++lastId);
    texture.data_->published->emplace(texture.data_->id, std::move(paint));
    return texture;
}

Texture Texture::asset(const QString& path) {
    Texture texture;
    texture.data_ = std::make_shared<Data>();
    texture.data_->assetPath = ":/assets/" + path;
    return texture;
}

Texture Texture::decode(const QByteArray& bytes) {
    const bool isPng = bytes.startsWith("\x89PNG");
    if (!isPng && !bytes.startsWith("\xFF\xD8")) return {};
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, isPng ? "png" : "jpeg");
    // The signature alone picks the decoder; other formats are not tried.
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    // Checked before any pixels are decoded: 4096 by 4096 passes, 4097 by 1 does not. An
    // unreadable size counts as empty.
    if (size.isEmpty() || size.width() > maxDecodedSide || size.height() > maxDecodedSide) return {};
    return Texture(reader.read());
}

QImage Texture::image() const {
    if (!data_) return {};
    if (!data_->id.isEmpty()) return imageById(data_->id);
    if (data_->image.isNull()) data_->image.load(data_->assetPath);
    return data_->image;
}

QByteArray Texture::encodePng() const {
    QBuffer buffer;
    image().save(&buffer, "PNG");
    return buffer.data();
}

QString Texture::url() const {
    if (!data_) return {};
    return data_->id.isEmpty() ? "qrc" + data_->assetPath : "image://texture/" + data_->id;
}

QImage Texture::imageById(const QString& id) {
    // A copy, so the function survives even if painting drops the texture that published it.
    const auto source = imagesById()->value(id);
    return source ? source() : QImage();
}

} // namespace korvi
