/*
 * Chooses, fetches and keeps a product's content packages for the platform the program runs on. An
 * address is matched by the platform word in it and by the name part that the builds of one
 * package share. Initialization passes the profile to the base class first and applies the sources
 * after that. SetSources then moves the fetched packages into assetBundles, index for index with
 * the requests.
 */
#include "products/ProductWithAssetBundle.h"

#include "hub/OctaroPoolNetworkGameAdapter.h"
#include "products/SourceFetching.h"

namespace korvi {
namespace {

/// In the order in which an address is searched for them.
constexpr std::pair<RuntimePlatform, const char*> platformWords[] = {{RuntimePlatform::Android, "Android"},
                                                                     {RuntimePlatform::IOS, "iOS"},
                                                                     {RuntimePlatform::MacOS, "StandaloneOSXUniversal"},
                                                                     {RuntimePlatform::Windows, "StandaloneWindows"},
                                                                     {RuntimePlatform::WebGL, "WebGL"}};

} // namespace

RuntimePlatform ProductWithAssetBundle::buildPlatform() {
    const QString system = QSysInfo::productType();
    if (system == "android") return RuntimePlatform::Android;
    if (system == "ios") return RuntimePlatform::IOS;
    if (system == "macos") return RuntimePlatform::MacOS;
    if (system == "windows") return RuntimePlatform::Windows;
    // Any other system counts as Linux. An address without a platform word resolves to Linux too,
    // so that is the kind of address accepted there.
    return RuntimePlatform::Linux;
}

RuntimePlatform ProductWithAssetBundle::GetPlatformFromSourceURL(const QString& sourceURL) {
    // The match is case-sensitive and the first word in table order wins, even if a later one also
    // occurs in the address.
    for (const auto& [platform, word] : platformWords)
        if (sourceURL.contains(word)) return platform;
    return RuntimePlatform::Linux;
}

QString ProductWithAssetBundle::GetPlatformNameFromPlatform(RuntimePlatform platform) {
    for (const auto& [named, word] : platformWords)
        if (named == platform) return word;
    return {};
}

QString ProductWithAssetBundle::GetNameFromSourceURL(const QString& sourceURL) {
    // "shop_cue_7?v=2" is first cut to "shop_cue_7" and then gives "cue_7". An address without "_"
    // gives an empty name.
    return sourceURL.section('?', 0, 0).section('_', 1);
}

bool ProductWithAssetBundle::CheckForDownload(const QString& sourceURL) const {
    const QString word = GetPlatformNameFromPlatform(runningPlatform);
    Log::info("Platform " + (word.isEmpty() ? "Linux" : word));
    // Desktop systems look for their own word alone, so an address that contains both "iOS" and
    // "StandaloneWindows" still counts on Windows, although the table search would call it iOS.
    if (runningPlatform == RuntimePlatform::MacOS || runningPlatform == RuntimePlatform::Windows)
        return sourceURL.contains(word);
    return GetPlatformFromSourceURL(sourceURL) == runningPlatform;
}

QString ProductWithAssetBundle::FindUrlForCurrentPlatform(const QString& sourceURL,
                                                          const QStringList& addresses) const {
    const QString name = GetNameFromSourceURL(sourceURL);
    for (const QString& address : addresses)
        if (GetNameFromSourceURL(address) == name && CheckForDownload(address)) return address;
    return {};
}

bool ProductWithAssetBundle::isInShop() const {
    return OctaroPoolNetworkGameAdapter::is3DGraphics && scenes().currentName() == upgradeSceneName;
}

Routine ProductWithAssetBundle::InitializeProduct(ProductProfile profile) {
    co_await Product::InitializeProduct(profile);
    co_await ApplySources();
}

Routine ProductWithAssetBundle::SetSources() {
    assetBundles.clear();
    // Has to come before the fetch, which replaces `parameters`: the old entries tell how many
    // saved addresses to clear.
    if (sourcesURL.isEmpty()) forgetSources(*this);
    co_await fetchSources(this);
    for (int index = 0; const auto& request : parameters) {
        assetBundles.push_back(request->assetBundle);
        // A failed fetch keeps its place as a null package, and its saved address is not
        // overwritten.
        if (request->assetBundle) SaveSourceURL(index, request->URL);
        request->SetData({}, {}, {}, {});
        ++index;
    }
    updateThis = false;
    co_await nextFrame();
}

} // namespace korvi
