#pragma once

#include <QImage>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

namespace korvi {

/// An immutable picture, cheap to copy, shown by widgets and by the table's renderer. May be empty.
class Texture {
public:
    Texture() = default;
    explicit Texture(const QImage& image);
    /// A packed picture, by its path below `assets/`. Vector pictures stay sharp on screen.
    static Texture asset(const QString& path);
    /// Painted each time its pixels are asked for, so that it costs nothing until it is shown.
    static Texture painted(std::function<QImage()> paint);
    /// PNG or JPEG bytes from outside. Empty when they are corrupt or the picture is huge.
    static Texture decode(const QByteArray& bytes);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Texture& other) const { return url() == other.url(); }

    QImage image() const;
    QByteArray encodePng() const;
    /// Names the picture to QML for as long as a copy of this texture lives.
    QString url() const;
    /// The pixels behind the last segment of a `url()`.
    static QImage imageById(const QString& id);

private:
    struct Data;
    std::shared_ptr<Data> data_;
};

} // namespace korvi

Q_DECLARE_METATYPE(korvi::Texture)
