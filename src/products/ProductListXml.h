#pragma once

#include <QDomElement>
#include <QStringList>

#include <optional>
#include <vector>

/// Reads the product list; docs/shop.md describes its format.
namespace korvi::ProductListXml {

/// The "Products" element. Null when the text is not such a document.
QDomElement parse(const QString& text);
std::vector<QDomElement> childrenOf(const QDomElement& element);
/// A product's content addresses for every platform. Empty when it has no "SourcesURL".
std::optional<QStringList> sourcesOf(const QDomElement& product);

} // namespace korvi::ProductListXml
