#include "core/Files.h"
#include "core/Secrets.h"
#include "core/Server.h"

#include <QRegularExpression>
#include <QtEndian>

namespace korvi::server {
namespace {

constexpr quint32 longestSide = 4096; // pixels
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

/// Only the header is looked at: the games that fetch the picture decode it with care of their own.
bool isModestPng(const QByteArray& bytes) {
    const QByteArray header = QByteArray::fromHex("89504e470d0a1a0a0000000d") + "IHDR";
    if (!bytes.startsWith(header) || bytes.size() < header.size() + 8) return false;
    const char* size = bytes.constData() + header.size();
    return qFromBigEndian<quint32>(size) <= longestSide && qFromBigEndian<quint32>(size + 4) <= longestSide;
}

QString pathOf(const Server& server, const QString& userId) {
    return server.dataFolder.filePath(QString(folderName) + '/' + userId + ".png");
}

Reply upload(Server& server, const Request& request) {
    const QByteArray picture = formField(request, "profileAvatar");
    if (!isModestPng(picture)) throw Failure(400, "profileAvatar must be a PNG picture of modest size");
    writeFile(pathOf(server, request.userId), picture);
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
