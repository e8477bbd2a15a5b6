#include "core/Files.h"
#include "core/Secrets.h"
#include "core/Server.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QRegularExpression>
#include <QtEndian>

namespace korvi::server {
namespace {

/// Pixels, of an upload: four times what a game sends. Decoding one costs its area times 8 bytes (16 bits to a channel)
/// at most, 8 MiB, and a few hundredths of a second; a picture of 4096 would cost 128 MiB and over half a second, each
/// time any player uploads it.
constexpr int longestSide = 1024;
/// The game shows a player's picture at most this large, and sends its own at this size: a larger upload is kept
/// only at this size, so that no picture costs a player who downloads it more than the game needs.
constexpr int shownSide = 256; // pixels
constexpr const char* folderName = "avatars";

/// The content of one field of a multipart form; empty when there is none.
QByteArray formField(const Request& request, const QByteArray& name) {
    static const QRegularExpression boundaryForm(R"re(boundary="?([^";]+))re");
    const QString boundary = boundaryForm.match(request.headers.value("content-type")).captured(1);
    if (boundary.isEmpty()) return {};
    const QByteArray delimiter = "\r\n--" + boundary.toLatin1();
    const QByteArray blankLine = "\r\n\r\n";
    const QByteArray body = "\r\n" + request.body;
    for (qsizetype start = body.indexOf(delimiter); start >= 0;) {
        const qsizetype end = body.indexOf(delimiter, start + delimiter.size());
        if (end < 0) break;
        const QByteArray part = body.mid(start, end - start);
        const qsizetype headEnd = part.indexOf(blankLine);
        if (headEnd >= 0 && part.left(headEnd).contains(" name=\"" + name + '"'))
            return part.mid(headEnd + blankLine.size());
        start = end;
    }
    return {};
}

/// Chunk by chunk from the signature to an IEND that ends the bytes: a picture cut short, or one with more behind it,
/// is not whole, whatever a lenient decoder makes of it.
bool isWholePng(const QByteArray& bytes) {
    static const QByteArray signature = QByteArray::fromHex("89504e470d0a1a0a");
    constexpr qsizetype chunkFrame = 12; // length, type and checksum, of 4 bytes each
    if (!bytes.startsWith(signature)) return false;
    for (qsizetype at = signature.size(); bytes.size() - at >= chunkFrame;) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length > static_cast<quint64>(bytes.size() - at - chunkFrame)) return false;
        const bool isEnd = bytes.mid(at + 4, 4) == "IEND";
        at += chunkFrame + length;
        if (isEnd) return at == bytes.size();
    }
    return false;
}

/// The picture as it is to be kept, no larger than it is shown; none unless it is a whole PNG of modest size that
/// decodes without fault.
std::optional<QByteArray> keptPicture(QByteArray upload) {
    if (!isWholePng(upload)) return std::nullopt;
    QBuffer source(&upload);
    QImageReader reader(&source, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > longestSide || size.height() > longestSide) return std::nullopt;
    QImage picture;
    if (!reader.read(&picture)) return std::nullopt;
    if (picture.width() > shownSide || picture.height() > shownSide)
        picture = picture.scaled(shownSide, shownSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray kept;
    QBuffer target(&kept);
    if (!QImageWriter(&target, "png").write(picture)) return std::nullopt;
    return kept;
}

QString pathOf(const Server& server, const QString& userId) {
    return server.dataFolder.filePath(QString(folderName) + '/' + userId + ".png");
}

Reply upload(Server& server, const Request& request) {
    const auto picture = keptPicture(formField(request, "profileAvatar"));
    if (!picture) throw Failure(400, "profileAvatar must be a whole PNG picture of modest size");
    writeFile(pathOf(server, request.userId), *picture);
    // A player has one file; the query makes each upload a new address to whoever keeps copies.
    return Reply::ok(server.baseUrl + "/avatars/" + request.userId + ".png?v=" + randomHex(4));
}

Reply download(Server& server, const Request& request) {
    const QString userId = request.parameters[0].section('.', 0, 0);
    if (!server.users.find(userId)) throw Failure(404, "No such picture");
    return Reply::file("image/png", pathOf(server, userId));
}

} // namespace

void addAvatars(Server& server) {
    keepToOwner(server.dataFolder.filePath(folderName));
    server.route("POST", "/v1/user/createThumbnail", std::bind_front(upload, std::ref(server)),
                 HttpLimits::maxUploadBytes);
    server.openRoute("GET", "/avatars/{}", std::bind_front(download, std::ref(server)));
}

} // namespace korvi::server
