#pragma once

#include "core/Request.h"

namespace korvi::server {

/// Every line ends in CR LF, and neither comes alone: whatever stands between a client and this server must not be
/// able to read the request otherwise. A CR at the very end may still be waiting for its LF. Throws a 400.
void requireLineEnds(QByteArrayView head);

/// The request line and the headers, without the blank line that ends them. Throws `Failure`: a 400 for what HTTP/1.1
/// does not allow, a 505 for a version other than 1.0 and 1.1.
Request parseHead(const QByteArray& head);

/// The length of the body, which must not be over `limit`. Throws `Failure`.
qint64 bodyLength(const Request& request, qint64 limit);

} // namespace korvi::server
