#pragma once

#include "engine/core/Json.h"

#include <QStringList>

#include <stdexcept>

namespace korvi {

/// The run cannot begin. The message is one line for the player.
struct StartError : std::runtime_error {
    explicit StartError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

struct Options {
    QString dataFolder;
    /// Empty: the local server, started when nothing answers.
    QString serverUrl;
    Json config = Json::object();
    bool touch = false;
    bool verbose = false;
    bool reportStart = false;
    std::optional<std::uint32_t> seed;
    /// Set by `--help`: print it and stop.
    QString helpText;

    /// Throws `StartError`. Only test tools offer `--seed`.
    static Options parse(const QStringList& arguments, bool offerSeed);
};

/// The frame of a program's `main`: reads the options, answers `--help`, reports a `StartError`.
int runProgram(int argc, char** argv, bool offerSeed, const std::function<int(const Options&)>& program);

} // namespace korvi
