#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <QFileInfoList>

namespace korvi::platform {

/// The device's picture gallery; on a desktop, a file dialog in the game's own look.
class Gallery : public SingleComponent<Gallery> {
public:
    /// Reports once, with the chosen file, or with nothing when the player backs out. `titleKey` is a text key, and
    /// `mimeType` may hold wildcards.
    void pickImage(const QString& titleKey, const QString& mimeType, Callback<QString> onPicked);
    /// Upright, and at most that many pixels along its longer side. Empty when the file is no readable picture.
    static Texture loadImage(const QString& path, int maxSide);

private:
    void onCreate() override;
    /// Enters a folder, or picks a file.
    void open(const QString& path);
    void describeEntry(int index, ui::Row& row) const;
    void finish(const QString& path);

    ui::Overlay view_{"gallery"};
    ui::Field path_{"gallery.path"};
    ui::Button open_{"gallery.open"};
    ui::Button up_{"gallery.up"};
    ui::Button close_{"gallery.close"};
    ui::Rows rows_{"gallery.entries"};
    QString folder_;
    QStringList filePatterns_;
    QFileInfoList entries_;
    Callback<QString> onPicked_;
};

} // namespace korvi::platform
