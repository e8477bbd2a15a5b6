#include "products/DownloadProgress.h"

#include "hub/DownloadManager.h"

namespace korvi {

void DownloadProgress::onEnable() {
    const auto showProgress = [this](const DownloadManager::Request& request) {
        if (request->name.isEmpty()) return;
        downloadProduct.setText((request->downloading ? "Downloading: " : "Loading: ") + request->name);
        progress.setFill(request->progress);
        downloadProgress.show();
    };
    downloadProgress.hide();
    listen(DownloadManager::OnStartDownload, showProgress);
    listen(DownloadManager::OnDownloading, showProgress);
    listen(DownloadManager::OnEndDownload, [this] { downloadProgress.hide(); });
}

} // namespace korvi
