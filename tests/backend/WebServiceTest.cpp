/*
 * Checks how the client for the game's server reports requests, carries the session token and
 * treats requests that are stopped or given up, and how logged JSON is masked and indented.
 * `ApiClient` pairs one client with a scripted server that records what it receives, and `get`
 * gathers the rejections and the callback's result of one request into a single ordered list. The
 * token and its switch are static members of the client, so the token test sets them before each
 * group of requests.
 */
#include "backend/WebService.h"
#include "backend/JsonHelper.h"
#include "support/EngineFixture.h"
#include "support/ScriptedServer.h"
#include "support/SilentListener.h"

#include "engine/core/Settings.h"
#include "platform/AppServices.h"
#include "platform/Http.h"

namespace korvi::test {
namespace {

class ApiClient : public EngineFixture {
protected:
    /// Every report that one GET brings.
    QStringList get(const QString& url, bool useSession = true, const QString& token = {}) {
        QStringList reports;
        const Subscription rejections =
            listen(WebService::onRequestInvalid, [&](const QString& type) { reports << "rejected " + type; });
        // The rejection signal and the callback write to the same list, so a test sees their order
        // as well as their number.
        client.SendRequest(url, {},
                           bind([&](bool ok, const QString& text) { reports << (ok ? "ok " : "failed ") + text; }),
                           "GET", useSession, token);
        // The callback must run in a later frame, so nothing may have been reported yet, even for
        // a request that fails at once.
        EXPECT_THAT(reports, testing::IsEmpty()) << "reported before the sender had returned";
        runFrames(3);
        // The listener writes to this call's local list, so it has to end with the call.
        rejections.cancel();
        return reports;
    }

    ScriptedServer server;
    WebService& client = spawn<WebService>();
};

TEST_F(ApiClient, EveryOutcomeIsReportedExactlyOnce) {
    // The HTTP status decides, not the body: a "statusCode" of 409 inside a successful reply is
    // still ok, and so is text that is no JSON. An empty body fails. A 401 raises the rejection
    // before the failure, with an empty type when the body cannot be read, while a 400 with the
    // same body raises none.
    const std::vector<std::pair<QByteArray, QStringList>> cases{
        {ScriptedServer::reply(R"({"statusCode":409})"), {R"(ok {"statusCode":409})"}},
        {ScriptedServer::reply("<html>"), {"ok <html>"}},
        {ScriptedServer::reply(""), {"failed "}},
        {ScriptedServer::reply(R"({"type":"-2"})", 400), {"failed "}},
        {ScriptedServer::reply(R"({"type":"-2"})", 401), {"rejected -2", "failed "}},
        {ScriptedServer::reply("not JSON", 401), {"rejected ", "failed "}},
        {ScriptedServer::reply("{}", 404), {"failed HTTP/1.1 404 Scripted"}},
        {ScriptedServer::reply("{}", 500), {"failed "}},
    };
    for (const auto& entry : cases) {
        server.script = [&](const auto&) { return entry.first; };
        EXPECT_EQ(get(server.url()), entry.second) << entry.first.toStdString();
    }
    // The error's wording is left open here; what counts is a single failure with some text to
    // show.
    server.script = [](const auto&) { return ScriptedServer::cutOff(R"({"status":true})"); };
    for (const QString& url : {server.url(), QString("file:///etc/hostname")}) {
        const QStringList reports = get(url);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_THAT(reports[0].toStdString(), testing::MatchesRegex("failed .+"));
    }
}

TEST_F(ApiClient, AStalledServerFailsAsALostConnectionAndOnlyAReplyHasAStatus) {
    const SilentListener stalled;
    settings().overlay(SilentListener::shortTimeouts(0.2));
    server.script = [](const auto& request) {
        // The path names the status, so "/503" loses its slash and is answered with 503, while
        // "/empty" gets no bytes at all.
        return request.path == "/empty" ? QByteArray() : ScriptedServer::reply("{}", request.path.mid(1).toInt());
    };
    const std::vector<std::pair<QString, int>> cases{
        {stalled.url("/verify"), 0}, {server.url("/empty"), 0}, {server.url("/401"), 401},
        {server.url("/500"), 500},   {server.url("/503"), 503},
    };
    for (const auto& [url, status] : cases) {
        std::vector<std::tuple<bool, QString, int>> reports;
        client.SendRequestWithStatus(
            url, "{}", bind([&](bool ok, const QString& text, int code) { reports.emplace_back(ok, text, code); }),
            "POST");
        EXPECT_TRUE(runUntil([&] { return !reports.empty(); })) << qPrintable(url);
        // Two more frames would bring out a second report of the same request.
        runFrames(2);
        ASSERT_EQ(reports.size(), 1U) << qPrintable(url);
        EXPECT_FALSE(std::get<0>(reports[0])) << qPrintable(url);
        EXPECT_EQ(std::get<2>(reports[0]), status) << qPrintable(url);
    }
    // A single connection shows that the stalled request was not tried again; this is read before
    // the next `get` opens another.
    EXPECT_EQ(stalled.connections(), 1);
    const QStringList stalledReport = get(stalled.url());
    EXPECT_THAT(stalledReport, testing::ElementsAre("failed No answer within 0.2 s"));
}

TEST_F(ApiClient, TheTokenTravelsOnlyDuringASession) {
    const auto sentToken = [&](bool useSession, const QString& token) {
        get(server.url(), useSession, token);
        EXPECT_EQ(server.requests.last().headers["content-type"], "application/json");
        return QString(server.requests.last().headers.value("authorization", "none"));
    };
    WebService::sessionToken = "stored";
    // With the switch off, even a token given with the call is held back.
    EXPECT_EQ(sentToken(true, "given"), "none");
    WebService::usetoken = true;
    EXPECT_EQ(sentToken(true, ""), "stored");
    // A token given with the call goes before the stored one, which stands in when the given one
    // is empty.
    EXPECT_EQ(sentToken(true, "given"), "given");
    EXPECT_EQ(sentToken(false, ""), "none");
}

TEST_F(ApiClient, ARequestOutlivesItsSenderButNotAStop) {
    int reports = 0;
    // The temporary owner is gone by the end of this statement, so its callback must not run, yet
    // the request still has to reach the server.
    client.SendRequest(server.url("/kept"), "{}", Owner().bind([&] { ++reports; }), "PUT");
    WebService::StopRequest(client.SendRequest(server.url("/stopped"), {}, bind([&] { ++reports; }), "GET"));
    runFrames(3);
    EXPECT_EQ(reports, 0);
    EXPECT_THAT(server.requests, testing::Contains(testing::Field(&ScriptedServer::Request::path, "/kept")));
}

// The player's back key, or the bound of the "Loading…" behind which a match result is sent again, must not cost
// the winner the pot: only what the player waits on ends with the wait.
TEST_F(ApiClient, WhatGoesOnInTheBackgroundIsNoPartOfALoadingWait) {
    const SilentListener stalled;
    // Sends what uses the configured address to the listener that does not answer, so that it
    // stays pending during the wait.
    settings().overlay({{"server", {{"url", stalled.url().toStdString()}}}});
    platform::RequestWait loading;
    loading.open();
    int reports = 0;
    client.SendRepeatableRequest(stalled.url("/v1/game/endgame"), "{}", bind([&] { ++reports; }), "PUT");
    platform::appServices().logEvent("shop_clicked", {});
    EXPECT_FALSE(loading.giveUp()) << "a result sent again, or an analytics event, was given up with the wait";
    client.SendRequest(stalled.url("/v1/game/find_match/1/0"), {}, bind([&] { ++reports; }), "GET");
    EXPECT_TRUE(loading.giveUp()) << "the search is what the player waits on";
    // Giving up ends the search without calling back.
    EXPECT_EQ(reports, 0);
}

TEST(LoggedJson, HidesSecretsAndIndentsOutsideStringsOnly) {
    // The password holds an escaped quote and ends in an escaped backslash, so finding its end
    // means following the escapes. The token is cut off before its closing quote and is masked up
    // to the end of the text.
    EXPECT_EQ(JsonHelper::withoutSecrets(R"({"password" : "a\"b\\","name":"Ann","data":{"sessionToken":"cut of)"),
              R"({"password" : "***","name":"Ann","data":{"sessionToken":"***")");
    // The brace, comma and colon inside the string cause no line break, and the surplus closing
    // brace stays at the margin instead of taking the indent below zero.
    EXPECT_EQ(JsonHelper::FormatJson(R"({"a":"{,\":\\","b":[1]}})"),
              "{\n    \"a\": \"{,\\\":\\\\\",\n    \"b\": [\n        1\n    ]\n}\n}");
}

} // namespace
} // namespace korvi::test
