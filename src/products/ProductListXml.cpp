/*
 * Reads the product list's text into a DOM tree and helps to walk it. parse first streams through
 * the text to measure its nesting, and builds the tree when that is within maxDepth. A failure
 * gives a null element.
 */
#include "products/ProductListXml.h"

#include <QXmlStreamReader>

namespace korvi::ProductListXml {
namespace {

constexpr int maxDepth = 32; // a product list needs 5

/// The document tree is walked by recursion, so its depth is checked before it is built.
bool isShallow(const QString& text) {
    QXmlStreamReader reader(text);
    for (int depth = 0; depth <= maxDepth;) {
        // The reader is also at its end after a syntax error, so malformed text passes here and is
        // refused by setContent.
        if (reader.atEnd()) return true;
        reader.readNext();
        // A start tag adds 1 and an end tag takes 1 off, so 32 nested elements pass and a 33rd
        // ends the loop.
        depth += reader.isStartElement() - reader.isEndElement();
    }
    return false;
}

} // namespace

QDomElement parse(const QString& text) {
    QDomDocument document;
    if (!isShallow(text) || !document.setContent(text)) return {};
    return document.firstChildElement("Products");
}

std::vector<QDomElement> childrenOf(const QDomElement& element) {
    std::vector<QDomElement> children;
    for (auto child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.push_back(child);
    return children;
}

std::optional<QStringList> sourcesOf(const QDomElement& product) {
    const QDomElement sources = product.firstChildElement("SourcesURL");
    if (sources.isNull()) return std::nullopt;
    QStringList addresses;
    for (const QDomElement& source : childrenOf(sources)) addresses.append(source.text());
    return addresses;
}

} // namespace korvi::ProductListXml
