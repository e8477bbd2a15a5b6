/*
 * Serves the shop's files by plain name, looking first in the operator's folder and then in those
 * beside the program. XML files are loaded whole and rewritten so that their links name this
 * server; the other kinds go out as they are.
 */
#include "core/Server.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace korvi::server {
namespace {

/// The operator's own file of that name, or else the one that the build made.
QString pathOf(const Server& server, const QString& name) {
    const QString built = QCoreApplication::applicationDirPath() + "/content/";
    for (const QDir folder : {server.dataFolder.filePath("catalogue"), built + "catalogue", built + "looks"})
        if (folder.exists(name)) return folder.filePath(name);
    throw Failure(404, "No such file");
}

Reply download(const Server& server, const Request& request) {
    static const QHash<QString, QByteArray> contentTypes{
        {"xml", "application/xml"}, {"txt", "text/plain"}, {"png", "image/png"}, {"glb", "model/gltf-binary"}};
    // Allows one dot and no slash, so "../a.xml" fails and the lookup stays within the folders.
    // Each extension here needs its entry in contentTypes.
    static const QRegularExpression plainName(R"(\A[\w-]+\.(xml|txt|png|glb)\z)");
    const QString name = request.parameters[0];
    const QString extension = plainName.match(name).captured(1);
    if (extension.isEmpty()) throw Failure(404, "No such file");

    if (extension != "xml") return Reply::file(contentTypes[extension], pathOf(server, name));
    Reply reply = Reply::wholeFile(contentTypes[extension], pathOf(server, name));
    // Escaped because the address lands inside XML, where a bare ampersand would break the
    // document.
    reply.body.replace("{base}", (server.baseUrl + "/shop").toHtmlEscaped().toUtf8());
    return reply;
}

} // namespace

void addCatalogue(Server& server) { server.openRoute("GET", "/shop/{}", std::bind_front(download, std::cref(server))); }

} // namespace korvi::server
