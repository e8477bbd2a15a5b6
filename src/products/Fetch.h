#pragma once

#include "hub/DownloadManager.h"

namespace korvi {

/// A request for a file of the catalogue. With `update`, no stored copy will do.
inline DownloadManager::Request makeFetch(const QString& url, const QString& name = {}, bool update = false) {
    using Type = DownloadManager::DownloadType;
    return std::make_shared<DownloadManager::DownloadParameters>(url, name,
                                                                 update ? Type::Update : Type::DownloadOrLoadFromDisc);
}

} // namespace korvi
