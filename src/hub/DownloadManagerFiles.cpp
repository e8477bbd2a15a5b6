/*
 * Keeps the key-value store as a tree with one folder per value type and one file per entry, the
 * key being the file name and the UTF-8 text its content. Single entries are read and written in
 * place, while a whole table is gathered in memory and swapped in as a new folder. Both ways get
 * their relative paths from `entryPath`, so they agree on which keys can be stored. Paths for
 * single entries pass through the directory check, which first recovers what a cut-off swap left.
 */
#include "hub/DownloadManager.h"
#include "platform/Files.h"
#include "platform/FolderSwap.h"

#include <QDir>

namespace korvi {
namespace {

using Data = DataManager::Data;

constexpr std::array allTypes{Data::Int, Data::Float, Data::String};
constexpr QLatin1StringView suffix(".dat");
constexpr qsizetype maxFileNameBytes = 255;

QString savedDataFolder() { return platform::folders().data + "/SavedData"; }
QString storeFolder() { return savedDataFolder() + "/KeyValueStorage"; }
QString typeFolder(int type) { return type == Data::Int ? "Int" : type == Data::Float ? "Float" : "String"; }

/// Below the store's folder; empty when the key cannot be a file name.
QString entryPath(int type, const QString& key) {
    // The limit counts UTF-8 bytes with the suffix, not characters: 251 ASCII letters make 255
    // bytes and fit, while 126 two-byte letters make 256 and do not.
    const QString fileName = key + suffix;
    const bool fit = key != "." && key != ".." && !key.contains('/') && !key.contains('\\') &&
                     !key.contains(QChar(0)) && fileName.toUtf8().size() <= maxFileNameBytes;
    return fit ? typeFolder(type) + '/' + fileName : QString();
}

std::optional<QString> readEntry(const QString& path) {
    auto bytes = platform::readFile(path);
    if (!bytes) return std::nullopt;
    if (constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF"); bytes->startsWith(byteOrderMark))
        bytes->remove(0, byteOrderMark.size());
    return QString::fromUtf8(*bytes);
}

} // namespace

void DownloadManager::CheckDirectory() { QDir().mkpath(savedDataFolder()); }

void DownloadManager::CheckKeyValueStorageDirectory() {
    CheckDirectory();
    // Recovery has to come before the type folders are made, so that it meets the store as the
    // cut-off save left it.
    platform::recoverFolder(storeFolder());
    for (const int type : allTypes) QDir().mkpath(storeFolder() + '/' + typeFolder(type));
}

QString DownloadManager::GetKeyValueStoragePath(int type, const QString& key) {
    CheckKeyValueStorageDirectory();
    const QString path = entryPath(type, key);
    return path.isEmpty() ? path : storeFolder() + '/' + path;
}

bool DownloadManager::SaveString(int type, const QString& key, const QString& text) {
    const QString path = GetKeyValueStoragePath(type, key);
    return !path.isEmpty() && platform::replaceFile(path, text.toUtf8());
}

QString DownloadManager::LoadString(int type, const QString& key) {
    const QString path = GetKeyValueStoragePath(type, key);
    return path.isEmpty() ? QString() : readEntry(path).value_or("");
}

void DownloadManager::DeleteKeyValuFromPersistentStorage() {
    platform::recoverFolder(storeFolder()); // or a copy left by a cut-off save would come back
    QDir(storeFolder()).removeRecursively();
}

bool DownloadManager::SaveGameDataToDocumends(const DataManager::Table& gameData) {
    platform::FolderContent content;
    for (const int type : allTypes) content.folders.append(typeFolder(type));
    // A key without a path is left out and does not make the save fail.
    for (const auto& [key, entry] : gameData)
        if (const QString path = entryPath(entry.typeId, key); !path.isEmpty())
            content.files.emplace_back(path, entry.value.toUtf8());
    // The parent folder is enough here, since the store below it is replaced as a whole.
    CheckDirectory();
    return platform::replaceFolder(storeFolder(), content);
}

DataManager::Table DownloadManager::LoadGameDataFromDocumends() {
    CheckKeyValueStorageDirectory();
    DataManager::Table table;
    for (const int type : allTypes) {
        const QDir folder(storeFolder() + '/' + typeFolder(type));
        for (const QString& fileName : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
            const QString key = fileName.endsWith(suffix) ? fileName.chopped(suffix.size()) : fileName;
            // The first entry of a key wins: if both the Int and the String folder hold "a.dat",
            // the table gets the Int one, because `allTypes` lists Int first. Unreadable files are
            // passed over.
            if (const auto text = readEntry(folder.path() + '/' + fileName)) table.try_emplace(key, Data{type, *text});
        }
    }
    return table;
}

} // namespace korvi
