/*
 * Turns the head of an HTTP/1 request into a `Request` and finds the length of the body that
 * follows, throwing `Failure` for what it refuses. `requireLineEnds` can check a head that is
 * still arriving, while `parseHead` needs the whole of it. `parseHead` on its own would take a
 * bare LF for a line end, so strictness about line ends comes from `requireLineEnds` alone.
 * `bodyLength` works on the headers that `parseHead` has stored.
 */
#include "core/HttpHead.h"

#include <algorithm>

namespace korvi::server {
namespace {

/// The characters of a method or a header name.
bool isToken(QByteArrayView text) {
    static constexpr QByteArrayView marks = "!#$%&'*+-.^_`|~";
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || marks.contains(c);
    });
}

/// Tabs and anything printable, and bytes above 127, which some clients send in values; no other control character,
/// NUL least of all, which a reader further on may take for the end of the value.
bool isFieldValue(QByteArrayView text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        // Where `char` is signed, a byte above 127 is negative and would pass for a control
        // character without the cast.
        const auto byte = static_cast<unsigned char>(c);
        return (byte < ' ' && byte != '\t') || byte == 127;
    });
}

} // namespace

void requireLineEnds(QByteArrayView head) {
    for (qsizetype index = 0; index < head.size(); ++index) {
        const bool bareReturn = head[index] == '\r' && index + 1 < head.size() && head[index + 1] != '\n';
        const bool bareFeed = head[index] == '\n' && (index == 0 || head[index - 1] != '\r');
        if (bareReturn || bareFeed) throw Failure(400, "Lines of the head must end in CR LF");
    }
}

Request parseHead(const QByteArray& head) {
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r')) line.chop(1);
    const QList<QByteArray> words = lines.first().split(' ');
    // Two spaces in a row make an empty fourth word, and a target such as `*` has no leading
    // slash: both are refused.
    if (words.size() != 3 || !isToken(words[0]) || !words[1].startsWith('/') || !isFieldValue(words[1]))
        throw Failure(400, "Not an HTTP/1 request");
    if (words[2] != "HTTP/1.1" && words[2] != "HTTP/1.0") throw Failure(505, "Only HTTP/1.1 and 1.0 are served");
    Request request{.method = words[0], .path = QString::fromUtf8(words[1]).section('?', 0, 0)};
    for (const QByteArray& line : lines.mid(1)) {
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        // Without a colon the index is -1. A space before the colon, or at the start of a folded
        // line, stays in the name, where `isToken` refuses it.
        if (colon <= 0 || !isToken(name) || !isFieldValue(value)) throw Failure(400, "Malformed header");
        // The fallback is the value itself, so a first Content-Length passes: 5 and 5 is accepted,
        // 5 and 6 is not. Of other repeated headers the last one wins.
        if (name == "content-length" && request.headers.value(name, value) != value)
            throw Failure(400, "Two different Content-Lengths");
        request.headers[name] = value;
    }
    if (words[2] == "HTTP/1.0") request.headers["connection"] = "close";
    return request;
}

qint64 bodyLength(const Request& request, qint64 limit) {
    if (request.headers.contains("transfer-encoding")) throw Failure(411, "A body needs its Content-Length");
    const QByteArray text = request.headers.value("content-length", "0");
    const bool isNumber =
        !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    bool fits = false;
    const qint64 length = text.toLongLong(&fits);
    // Checked before the size, so that `+5` or an empty value is a 400, while digits too many for
    // 64 bits are a 413.
    if (!isNumber) throw Failure(400, "Malformed Content-Length");
    if (!fits || length > limit) throw Failure(413, "The body is too large");
    return length;
}

} // namespace korvi::server
