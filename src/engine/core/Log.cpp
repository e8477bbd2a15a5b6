/*
 * Prints diagnostic lines to standard error and keeps the text of faults in a mutex-guarded list
 * until takeFaults empties it; the two switches govern the other levels only.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace korvi::Log {
namespace {

constexpr qsizetype maxKeptFaults = 100;

bool isEnabled = true;
bool isVerbose = false;
std::mutex faultsMutex;
QStringList faults;

void write(const char* level, const QString& line) { std::fprintf(stderr, "%s: %s\n", level, qUtf8Printable(line)); }

void writeIfOn(const char* level, const QString& line) {
    if (isEnabled || isVerbose) write(level, line);
}

} // namespace

void info(const QString& line) { writeIfOn("info", line); }
void warning(const QString& line) { writeIfOn("warning", line); }
void error(const QString& line) { writeIfOn("error", line); }

void fault(const QString& line) {
    write("fault", line);
    const std::scoped_lock lock(faultsMutex);
    // Once 100 are kept, later faults are still printed but no longer stored, so the earliest
    // survive.
    if (faults.size() < maxKeptFaults) faults.append(line);
}

QStringList takeFaults() {
    const std::scoped_lock lock(faultsMutex);
    // The swap leaves an empty list, so no fault is handed out twice.
    return std::exchange(faults, {});
}

void setEnabled(bool enabled) { isEnabled = enabled; }
void setVerbose(bool verbose) { isVerbose = verbose; }

} // namespace korvi::Log
