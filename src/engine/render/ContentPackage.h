#pragma once

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <vector>

namespace korvi {

struct Model;

/// Downloadable 3D content: one GLB file, data only. Each named glTF scene in it is one model. A package is
/// released by dropping it.
class ContentPackage {
public:
    /// Null when the bytes are not a whole, sound GLB file of a sane size, or when they refer to other files.
    static std::shared_ptr<const ContentPackage> open(const QByteArray& bytes);
    /// The GLB file that `open` reads back as that model.
    static QByteArray pack(const Model& model);

    /// Never empty.
    QStringList names() const;
    /// Null when the package holds none of that name.
    std::shared_ptr<const Model> load(const QString& name) const;
    std::shared_ptr<const Model> loadFirst() const { return models_.front(); }

private:
    std::vector<std::shared_ptr<const Model>> models_;
};

using ContentPackageRef = std::shared_ptr<const ContentPackage>;

} // namespace korvi
