#pragma once

#include "engine/core/Json.h"

#include <QCoreApplication>
#include <QProcess>

namespace korvi::test {

/// A script under Debian's own Python, for peers that we did not write. It reports in lines of JSON.
class Python {
public:
    explicit Python(const QString& script, const QStringList& arguments = {}) {
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start("/usr/bin/python3", QStringList{"-u", "-c", script} + arguments);
    }
    ~Python() {
        process_.kill();
        process_.waitForFinished(-1);
    }

    /// Sockets are served while it waits.
    Json nextLine() {
        while (!process_.canReadLine()) {
            if (process_.state() == QProcess::NotRunning) throw std::runtime_error("the script has ended");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return parseJson(process_.readLine());
    }

private:
    QProcess process_;
};

} // namespace korvi::test
