/*
 * Runs one fetch as a routine that polls an HTTP call once a frame and writes the outcome into the
 * record shared with the caller. Subscribers hear of the start, of progress and of the end. The
 * end is announced after a failure too, so its handlers must look at `isNull` before they use the
 * data.
 */
#include "hub/DownloadManager.h"

#include "engine/render/ContentPackage.h"
#include "platform/Http.h"

namespace korvi {

void DownloadManager::DownloadParameters::SetData(QByteArray newBytes, QString newText, Texture newTexture,
                                                  ContentPackageRef newAssetBundle) {
    bytes = std::move(newBytes);
    text = std::move(newText);
    texture = std::move(newTexture);
    assetBundle = std::move(newAssetBundle);
}

Routine DownloadManager::Download(Request parameters) {
    OnStartDownload.raise(parameters);
    co_await nextFrame();

    const platform::HttpCall call({.url = parameters->URL, .transfer = platform::Transfer::download});
    while (!call.done()) {
        // Without a listener the progress fields stay untouched, so a caller who merely awaits the
        // routine cannot poll them.
        if (OnDownloading.hasSubscribers()) {
            parameters->downloading = true;
            parameters->progress = call.progress();
            OnDownloading.raise(parameters);
        }
        co_await nextFrame();
    }

    if (call.ok()) {
        parameters->SetData(call.body(), call.text(), Texture::decode(call.body()), ContentPackage::open(call.body()));
    } else {
        parameters->isNull = true;
        parameters->error = call.error();
    }
    OnEndDownload.raise(parameters);
}

} // namespace korvi
