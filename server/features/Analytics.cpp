/*
 * Stores the analytics events that installations send and prints them for an operator, oldest
 * first. The table is trimmed on each insert, so it needs no separate cleaning.
 */
#include "features/Push.h"

namespace korvi::server {
namespace {

constexpr int eventsKept = 10'000;

Reply record(Server& server, const Request& request) {
    // Comes first, so that a request refused here stores nothing.
    server.service<Push>().requireInstallation(request);
    server.db.run("INSERT INTO analytics (at, name, parameters) VALUES (datetime(), ?, ?)",
                  {request.text("name"), jsonText(request.json["parameters"].toObject())});
    // After serial 10001 is inserted, rows up to serial 1 go and 10000 remain. It must follow the
    // insert directly, since another insert on the connection would change last_insert_rowid().
    server.db.run("DELETE FROM analytics WHERE serial <= last_insert_rowid() - ?", {eventsKept});
    return Reply::ok();
}

QString list(Server& server, const QStringList&) {
    QStringList lines;
    for (const Row& event : server.db.rows("SELECT * FROM analytics ORDER BY serial"))
        lines << event["at"].toString() + '\t' + event["name"].toString() + '\t' + event["parameters"].toString();
    return lines.join('\n');
}

} // namespace

void addAnalytics(Server& server) {
    server.db.run(
        "CREATE TABLE IF NOT EXISTS analytics (serial INTEGER PRIMARY KEY, at TEXT, name TEXT, parameters TEXT)");
    server.openRoute("POST", "/v1/app/analytics", std::bind_front(record, std::ref(server)));
    server.command("analytics", "List the latest analytics events.", std::bind_front(list, std::ref(server)));
}

} // namespace korvi::server
