#pragma once

#include "engine/Engine.h"

class QTcpSocket;
class QUrl;

namespace korvi::platform {

/// Counts the device as online while the game's server takes connections.
class Reachability : public Owner {
public:
    Reachability();
    ~Reachability() override;

    /// A server on this machine is asked on the spot; for another, the last probe holds.
    virtual bool isConnected();
    /// "wifi" or "ethernet".
    virtual QString networkType() const;
    /// How long the last connection took to open, such as "12 ms".
    QString speed() const { return QString("%1 ms").arg(connectTime_); }

    /// Probes regularly, and reports each change.
    void watch(Callback<bool> onChanged);
    void stopWatching() { watching_.stop(); }

private:
    Routine probeRegularly(Callback<bool> onChanged);
    void probe();

    std::unique_ptr<QTcpSocket> probe_;
    PendingWork work_;
    RoutineHandle watching_;
    qint64 connectTime_ = 0; // milliseconds
    bool answers_ = true;
};

Reachability& reachability();

bool isOnThisMachine(const QUrl& url);
quint16 portOf(const QUrl& url);

} // namespace korvi::platform
