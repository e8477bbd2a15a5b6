#pragma once

#include <QString>
#include <QStringList>

/// Diagnostic lines on standard error. Never pass a password, token or provider code.
namespace korvi::Log {

void info(const QString& line);
void warning(const QString& line);
void error(const QString& line);

/// A defect of the program itself. Always printed, and kept so that tests fail on it.
void fault(const QString& line);
QStringList takeFaults();

void setEnabled(bool enabled);
/// Keeps the log on whatever `setEnabled` says.
void setVerbose(bool verbose);

} // namespace korvi::Log
