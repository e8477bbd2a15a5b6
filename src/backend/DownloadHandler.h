#pragma once

#include "engine/core/Texture.h"
#include "engine/scene/Component.h"

#include <deque>

namespace korvi {

/// One request to the `DownloadHandler`.
struct ImageData {
    QString imageUrl;
    /// The picture's name in the cache; any text will do.
    QString uniqueName;
    bool wantToSave = false;
    bool isForceFully = false;
    /// Called once; the picture is empty after a failure.
    Callback<Texture> onGetImageCompletion;
};

/// Downloads players' pictures, three at a time, and can keep them on disk for a week. Lasts the whole run.
class DownloadHandler : public SingleComponent<DownloadHandler> {
public:
    static constexpr const char* kFolderPath = "ImagePath";

    void DownlaodImage(const ImageData& imageData);
    /// Starts the request at once, outside the limit of three, and takes it out of the queue.
    void ForceFullyDownloadImage(ImageData imageData);

    /// Whether a fresh copy of that name was saved.
    static bool ValidateImage(const QString& uniqueName);
    /// Does nothing when the file exists.
    static void SaveFile(const QByteArray& bytes, const QString& uniqueName);
    /// Makes the folder when it is missing.
    static QString GetFilePath(const QString& folderName, const QString& uniqueName);
    /// A plain file name, whatever the name holds.
    static QString GetFileName(const QString& uniqueName);

private:
    void onCreate() override;
    void QueueList();
    void GetImage(const ImageData& imageData);
    Routine download(ImageData imageData);

    std::deque<ImageData> imageDataList;
    int runningApiCount = 0;
};

} // namespace korvi
