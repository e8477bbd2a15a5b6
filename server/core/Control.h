#pragma once

#include <QDir>
#include <QLocalServer>

#include <chrono>
#include <optional>

namespace korvi::server {

class Server;

/// Takes operators' commands over a local socket that only the server's own user may open, so no key is needed.
class Control {
public:
    /// For whoever holds the data folder's lock. Throws `std::runtime_error`.
    explicit Control(Server& server);

    /// The output of a command run by the server that is using the folder; empty when there is none.
    /// Throws `std::runtime_error` when the command fails, or when the server has not begun it within `wait`: it
    /// then never will, so the operator may safely give it again.
    static std::optional<QString> ask(const QDir& dataFolder, const QStringList& words, std::chrono::milliseconds wait);

private:
    QLocalServer listener_;
};

} // namespace korvi::server
