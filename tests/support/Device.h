#pragma once

#include "engine/core/Json.h"
#include "support/LocalServer.h"
#include "support/Printers.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace korvi::test {

/// The path of one of the project's programs.
QString programPath(const QString& name);

/// One player's phone: a data folder, and the game running on it under `korvi-driver`. A refused request, a
/// logged fault or an unclean exit fails the test.
class Device {
public:
    /// `config` is laid over the settings. Without `--server` among the options the device gets a server of its own.
    explicit Device(QStringList options = {}, const Json& config = Json::object());
    ~Device();

    void launch();
    void quit();
    /// As `kill -9`.
    void kill();
    QString dataFolder() const { return folder_.filePath("data"); }
    /// The server of its own.
    LocalServer& server() { return ownServer_.value(); }
    QProcess& process() { return process_; }

    /// The reply, whether it is ok or not.
    Json attempt(const Json& request);
    Json ask(const Json& request);

    void run(double seconds) { ask({{"do", "run"}, {"seconds", seconds}}); }
    /// Lets time pass until the control can be tapped, then taps it.
    void tap(const QString& control);
    void type(const QString& field, const QString& text);
    void back() { ask({{"do", "back"}}); }
    Json look() { return ask({{"do", "look"}}); }
    bool shows(const QString& text) { return jsonField<QStringList>(look(), "texts").contains(text); }
    bool offers(const QString& control) { return jsonField<QStringList>(look(), "controls").contains(control); }

    /// Lets time pass until `look` satisfies the condition. Throws, naming `what`, after that much game time.
    Json waitUntil(const QString& what, const std::function<bool(const Json&)>& condition, double limit = 30);
    void waitForText(const QString& text, double limit = 30);
    void waitForControl(const QString& control, double limit = 30);
    /// Until that screen is up with nothing over it.
    void waitForScreen(const QString& screen, double limit = 30);

private:
    std::optional<LocalServer> ownServer_;
    QTemporaryDir folder_;
    QStringList options_;
    QProcess process_;
};

} // namespace korvi::test
