#include "engine/core/Texture.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>

namespace korvi {
namespace {

constexpr int maxDecodedSide = 4096; // pixels

/// Shared with every texture, because static textures may outlive any static table.
std::shared_ptr<QHash<QString, QImage>> imagesById() {
    static const auto images = std::make_shared<QHash<QString, QImage>>();
    return images;
}

} // namespace

struct Texture::Data {
    QString assetPath;
    QString id;
    QImage image;
    std::shared_ptr<QHash<QString, QImage>> published = imagesById();

    ~Data() { published->remove(id); }
};

Texture::Texture(const QImage& image) {
    if (image.isNull()) return;
    static quint64 lastId = 0;
    data_ = std::make_shared<Data>();
    data_->id = QString::number(++lastId);
    data_->image = image;
    data_->published->insert(data_->id, image);
}

Texture Texture::asset(const QString& path) {
    Texture texture;
    texture.data_ = std::make_shared<Data>();
    texture.data_->assetPath = ":/assets/" + path;
    return texture;
}

Texture Texture::decode(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, bytes.startsWith("\x89PNG") ? "png" : "jpeg");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (size.isEmpty() || size.width() > maxDecodedSide || size.height() > maxDecodedSide) return {};
    return Texture(reader.read());
}

QImage Texture::image() const {
    if (!data_) return {};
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

QImage Texture::imageById(const QString& id) { return imagesById()->value(id); }

} // namespace korvi
