/*
 * Finds out whether the server takes connections by opening a TCP socket to it and timing that.
 * `probe` starts an attempt, and `work_` is held until its outcome is stored in `answers_`. For a
 * server on this machine the attempt finishes before `probe` returns; for another, signals or a
 * timer finish it later, and `probeRegularly` waits for that.
 */
#include "platform/Reachability.h"

#include "engine/core/Settings.h"

#include <QElapsedTimer>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

namespace korvi::platform {
namespace {

constexpr int probeLimit = 4000; // real milliseconds

QUrl serverUrl() { return QUrl(setting<QString>("server.url")); }

} // namespace

Reachability& reachability() { return engine().service<Reachability>(); }

// Host names other than "localhost" are not looked up, so one that merely resolves to a loopback
// address counts as another machine.
bool isOnThisMachine(const QUrl& url) { return url.host() == "localhost" || QHostAddress(url.host()).isLoopback(); }

// A port given in the URL wins; otherwise https gives 443 and anything else 80.
quint16 portOf(const QUrl& url) { return static_cast<quint16>(url.port(url.scheme() == "https" ? 443 : 80)); }

Reachability::Reachability() = default;

Reachability::~Reachability() { probe_.reset(); } // first, since closing it signals

bool Reachability::isConnected() {
    if (isOnThisMachine(serverUrl())) probe();
    return answers_;
}

QString Reachability::networkType() const {
    const auto isWifi = [](const QNetworkInterface& link) {
        return link.type() == QNetworkInterface::Wifi && link.flags().testFlag(QNetworkInterface::IsRunning);
    };
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), isWifi) ? "wifi" : "ethernet";
}

void Reachability::watch(Callback<bool> onChanged) { restart(watching_, probeRegularly(std::move(onChanged))); }

Routine Reachability::probeRegularly(Callback<bool> onChanged) {
    const auto interval = setting<double>("server.probeInterval");
    for (std::optional<bool> reported;; co_await seconds(interval)) {
        probe();
        co_await until([this] { return !work_; });
        // The first outcome is compared with itself and so never reported; after that, online
        // followed by offline reports false once.
        if (std::exchange(reported, answers_).value_or(answers_) != answers_) onChanged(answers_);
    }
}

void Reachability::probe() {
    probe_ = std::make_unique<QTcpSocket>();
    work_ = engine().beginWork();
    QElapsedTimer clock;
    clock.start();
    const auto conclude = [this, clock, socket = probe_.get()] {
        // Connection, error and time limit can each arrive; the first to come releases `work_`,
        // and the rest stop here.
        if (!work_) return;
        work_.reset();
        answers_ = socket->state() == QAbstractSocket::ConnectedState;
        connectTime_ = clock.elapsed();
    };
    QObject::connect(probe_.get(), &QTcpSocket::connected, conclude);
    QObject::connect(probe_.get(), &QTcpSocket::errorOccurred, conclude);
    // With the socket as its context, the timer is dropped when the socket is destroyed, so it
    // cannot touch one that has gone.
    QTimer::singleShot(probeLimit, probe_.get(), conclude);

    const QUrl url = serverUrl();
    probe_->connectToHost(url.host(), portOf(url));
    if (!isOnThisMachine(url)) return;
    probe_->waitForConnected(probeLimit); // the system itself answers, at once
    // Settles the outcome before the caller reads `answers_`, and does nothing if a signal already
    // has.
    conclude();
    probe_.reset();
}

} // namespace korvi::platform
