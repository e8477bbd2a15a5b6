#pragma once

#include "engine/core/Texture.h"
#include "hub/DataManager.h"

namespace korvi {

class ContentPackage;

/// Fetches files over HTTP, and holds the file layer of `DataManager`'s file store.
class DownloadManager {
public:
    /// No copy is kept on the device, so every kind is fetched from the network.
    enum class DownloadType { AlwaysDownload, Update, DownloadOrLoadFromDisc };

    /// One fetch and its result.
    struct DownloadParameters {
        DownloadParameters(QString address, QString label = {}, DownloadType type = DownloadType::AlwaysDownload)
            : URL(std::move(address)), name(std::move(label)), downloadType(type) {}

        void SetData(QByteArray newBytes, QString newText, Texture newTexture,
                     std::shared_ptr<const ContentPackage> newAssetBundle);

        QString URL;
        QString name;
        QString localURL;
        DownloadType downloadType;
        /// The fetch failed; `error` says why.
        bool isNull = false;
        QString error;
        bool downloading = false;
        float progress = 0;
        QByteArray bytes;
        QString text;
        /// Empty unless the reply is a sound picture or package.
        Texture texture;
        std::shared_ptr<const ContentPackage> assetBundle;
    };
    using Request = std::shared_ptr<DownloadParameters>;

    /// For every fetch of every caller.
    static inline Event<Request> OnStartDownload;
    static inline Event<Request> OnDownloading;
    static inline Event<Request> OnEndDownload;

    /// Await it, then read the record. A fetch that stalls for "server.downloadTimeout" fails; none is retried.
    static Routine Download(Request parameters);

    /// Writes aside and swaps. False when that failed, which leaves the previous store whole.
    static bool SaveGameDataToDocumends(const DataManager::Table& gameData);
    static DataManager::Table LoadGameDataFromDocumends();
    static void CheckDirectory();
    static void CheckKeyValueStorageDirectory();
    /// Empty for a key that cannot be a file name; such an entry lives in memory only.
    static QString GetKeyValueStoragePath(int type, const QString& key);
    static bool SaveString(int type, const QString& key, const QString& text);
    static QString LoadString(int type, const QString& key);
    static void DeleteKeyValuFromPersistentStorage();
};

} // namespace korvi
