/*
 * Gives the game its named settings and lets the operator read and change them. Each reading
 * starts from the built-in defaults and lays the rows of the remoteValues table over them, so a
 * value set by command shows in the next reply. Before it replies, the route has Push check the
 * installation.
 */
#include "features/Push.h"

namespace korvi::server {
namespace {

/// A rewarded advertisement pays, and there are no interstitials.
constexpr const char* defaultAdRules = R"({"OnevsOneAds":{"enable":false,"gameleft":false,"numOfGamesBeforeAd":3},)"
                                       R"("TournamentAds":{"enable":false,"gameleft":false,"numOfGamesBeforeAd":3},)"
                                       R"("gameQuit":false,"watchvideoAmount":1000})";

QJsonObject currentValues(Server& server) {
    // Each value is text, even where the text is itself JSON, because operate prints them through
    // toString, which gives nothing for an object.
    QJsonObject values{{"multiplayerProtocol", R"({"android":0,"iOS":0})"},
                       {"poolVersionAndroid", R"({"version":")" KORVI_VERSION R"(","isMajor":false})"},
                       {"isTournamentOnly", "False"},
                       {"isUnderMaintenance", "False"},
                       {"adsConditions", defaultAdRules}};
    for (const Row& row : server.db.rows("SELECT key, value FROM remoteValues"))
        values[row["key"].toString()] = row["value"].toString();
    return values;
}

QString operate(Server& server, const QStringList& arguments) {
    // Two arguments store the value as it is, with no check of the key or of its form.
    if (arguments.size() == 2) {
        server.db.run("REPLACE INTO remoteValues VALUES (?, ?)", {arguments[0], arguments[1]});
        return {};
    }
    const QJsonObject values = currentValues(server);
    // An unknown key prints as empty text, not as an error.
    if (arguments.size() == 1) return values[arguments[0]].toString();
    QStringList lines;
    for (const QString& key : values.keys()) lines << key + '\t' + values[key].toString();
    return lines.join('\n');
}

} // namespace

void addRemoteValues(Server& server) {
    server.db.run("CREATE TABLE IF NOT EXISTS remoteValues (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    server.openRoute("GET", "/v1/app/remoteValues", [&server](const Request& request) {
        server.service<Push>().requireInstallation(request);
        return Reply::ok(currentValues(server));
    });
    server.command("remote [KEY] [VALUE]", "List the remote values, print one, or set one.",
                   std::bind_front(operate, std::ref(server)));
}

} // namespace korvi::server
