// The shop's product list, an XML document of categories of products.
#include "FuzzSetup.h"
#include "products/ProductData.h"
#include "products/ProductListXml.h"

#include <QDomElement>

using namespace korvi;

// Puts arbitrary text through the product list parser, then builds product data and source lists
// from the elements two levels below the root. The results are dropped, so an input fails only by
// a crash or a sanitizer report.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QDomElement root = ProductListXml::parse(fuzz::textOf(data, size));
    // Runs on from one category to the next, so that no two products of an input share an id.
    int id = 0;
    for (const QDomElement& category : ProductListXml::childrenOf(root))
        for (const QDomElement& product : ProductListXml::childrenOf(category)) {
            (void)ProductData::GetFromXmlNode(id++, category.tagName(), product);
            (void)ProductListXml::sourcesOf(product);
        }
    return 0;
}
