#pragma once

#include "platform/Http.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>

namespace korvi::platform {

/// The bounds of one request under way: its time-out, its total time or least rate, and the waits that hold it. Its
/// timers run in real time, since a waiting driver stops the game's clock.
class CallBounds {
public:
    using GiveUp = std::function<void(const QString& why)>;

    CallBounds() = default;
    CallBounds(const CallBounds&) = delete;
    CallBounds& operator=(const CallBounds&) = delete;
    ~CallBounds();

    /// Starts the clocks, and when awaited joins every `RequestWait` that is open and within its bound.
    void begin(Transfer transfer, bool awaited, GiveUp giveUp);
    /// The bytes sent, or received, so far.
    void moved(qint64 bytes, bool sent);
    /// Ends the request, for that reason.
    void giveUp(const QString& why) { giveUp_(why); }
    /// Keeps the first reason; false when there was one.
    bool fail(const QString& why);
    const QString& failure() const { return failure_; }
    /// Once the request has ended: it leaves its waits.
    void stop();
    /// The wait has closed while the request goes on: it is no longer what the player waits on, and has its own
    /// total time again.
    void leave(const RequestWait::Group& wait);

private:
    /// Joins the waits, whose bounds may come sooner.
    void limitTotalTime(bool awaited);
    /// At the soonest of its own total time and its waits' bounds.
    void startDeadline();
    void checkPace();

    /// Runs while nothing moves.
    QTimer silence_;
    /// Until the total time of an API request, or the bound of a wait that holds it.
    QTimer deadline_;
    QDeadlineTimer ownEnd_;
    QElapsedTimer began_;
    qint64 bound_ = 0; // ms from the beginning to the deadline
    /// A download's least rate is checked once in each time-out.
    QTimer pace_;
    qint64 sent_ = 0;
    qint64 received_ = 0;
    qint64 movedAtLastPace_ = 0;
    GiveUp giveUp_;
    QString failure_;
    std::vector<std::shared_ptr<RequestWait::Group>> waits_;
};

} // namespace korvi::platform
