/*
 * Turns a product's addresses into requests, publishes them all as its `parameters`, and then
 * downloads them one by one.
 */
#include "products/SourceFetching.h"

#include "products/Fetch.h"
#include "products/Product.h"

namespace korvi {

Routine fetchSources(Product* product) {
    std::vector<DownloadManager::Request> requests;
    for (qsizetype index = 0; index < product->sourcesURL.size(); ++index)
        requests.push_back(makeFetch(product->sourcesURL[index], product->names.value(index), product->updateThis));
    product->parameters = requests;
    // Walks the local list, so the loop does not depend on `parameters` staying unchanged between
    // waits.
    for (const auto& request : requests) co_await DownloadManager::Download(request);
}

void forgetSources(Product& product) {
    for (int index = 0; index < std::ssize(product.parameters); ++index) product.SaveSourceURL(index, {});
    product.parameters.clear();
}

} // namespace korvi
