/*
 * Runs the game driver as a child process and talks to it over its standard streams, one line of
 * JSON out and one back per request. Everything goes through attempt; ask adds that a refusal
 * throws, and the taps and waits are built on ask. Waiting alternates a look with a short run, so
 * its limits count game time and not real time.
 */
#include "support/Device.h"

#include "platform/Files.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace korvi::test {
namespace {

constexpr double lookInterval = 0.25; // seconds of game time

} // namespace

QString programPath(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

Device::Device(QStringList options, const Json& config) : options_(std::move(options)) {
    platform::replaceFile(folder_.filePath("config.json"), jsonText(config).toUtf8());
    // The options are completed once, before the first launch, so a launch after quit or kill
    // finds the same server and data folder.
    if (!options_.contains("--server")) options_ << ownServer_.emplace().options();
    options_ << "--data" << dataFolder() << "--config" << folder_.filePath("config.json");
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    launch();
}

Device::~Device() { quit(); }

void Device::launch() {
    process_.start(programPath("korvi-driver"), options_);
    EXPECT_TRUE(process_.waitForStarted(-1));
}

void Device::quit() {
    if (process_.state() == QProcess::NotRunning) return;
    // The end of its input is what tells the driver to finish. The wait has no limit, so a driver
    // that hangs here hangs the test.
    process_.closeWriteChannel();
    process_.waitForFinished(-1);
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 0);
}

void Device::kill() {
    process_.kill();
    // Waits for the process to be gone, since QProcess cannot start again while the old one runs.
    process_.waitForFinished(-1);
}

Json Device::attempt(const Json& request) {
    process_.write(jsonText(request).toUtf8() + '\n');
    while (!process_.canReadLine()) { // through the event loop, so that a test's own servers keep answering
        // Reached only when no whole line is buffered, so a reply written just before the process
        // ended is still returned.
        if (process_.state() == QProcess::NotRunning) throw std::runtime_error("the game ended at " + request.dump());
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    Json reply = parseJson(process_.readLine());
    EXPECT_FALSE(reply.contains("faults")) << reply["faults"].dump(1);
    return reply;
}

Json Device::ask(const Json& request) {
    Json reply = attempt(request);
    if (!jsonField<bool>(reply, "ok")) throw std::runtime_error(request.dump() + " gave " + reply.dump());
    return reply;
}

void Device::tap(const QString& control) {
    waitForControl(control);
    ask({{"do", "tap"}, {"on", toJson(control)}});
}

void Device::type(const QString& field, const QString& text) {
    waitForControl(field);
    ask({{"do", "type"}, {"on", toJson(field)}, {"text", toJson(text)}});
}

Json Device::waitUntil(const QString& what, const std::function<bool(const Json&)>& condition, double limit) {
    // The condition is tested before the limit, so even a limit of 0 looks once. With a limit of
    // 30 there are up to 121 looks and 120 runs of 0.25 s between them.
    for (double waited = 0;; waited += lookInterval) {
        Json seen = look();
        if (condition(seen)) return seen;
        if (waited >= limit) throw std::runtime_error("waited in vain for " + what.toStdString() + ": " + seen.dump());
        run(lookInterval);
    }
}

void Device::waitForText(const QString& text, double limit) {
    waitUntil(
        text, [&](const Json& seen) { return jsonField<QStringList>(seen, "texts").contains(text); }, limit);
}

void Device::waitForControl(const QString& control, double limit) {
    waitUntil(
        control, [&](const Json& seen) { return jsonField<QStringList>(seen, "controls").contains(control); }, limit);
}

void Device::waitForScreen(const QString& screen, double limit) {
    waitUntil(
        screen, [&](const Json& seen) { return seen["screen"] == toJson(screen) && seen["overlays"].empty(); }, limit);
}

} // namespace korvi::test
