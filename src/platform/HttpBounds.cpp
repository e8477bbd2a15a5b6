/*
 * Ends an HTTP request that falls silent, takes too long or transfers too slowly, by calling the
 * function handed to `begin`. `CallBounds` runs the timers of one request, while `RequestWait`
 * opens a shared time limit that awaited API requests join as they begin. The two refer to each
 * other: a group lists its calls by raw pointer, and a call shares ownership of its groups. So
 * `stop` takes a call out of its groups, and `close` takes the group out of its calls.
 */
#include "platform/HttpBounds.h"

#include "engine/core/Settings.h"

namespace korvi::platform {

struct RequestWait::Group {
    QDeadlineTimer bound;
    std::vector<CallBounds*> calls;
};

namespace {

/// The waits that new requests join, the first opened first.
std::vector<std::shared_ptr<RequestWait::Group>>& openWaits() {
    static std::vector<std::shared_ptr<RequestWait::Group>> open;
    return open;
}

QString seconds(int milliseconds) { return QString::number(milliseconds / 1000.0); }

} // namespace

CallBounds::~CallBounds() { stop(); }

void CallBounds::begin(Transfer transfer, bool awaited, GiveUp giveUp) {
    giveUp_ = std::move(giveUp);
    const int timeout = timeoutOf(transfer);
    silence_.setSingleShot(true);
    silence_.callOnTimeout([this, timeout] { giveUp_("No answer within " + seconds(timeout) + " s"); });
    silence_.start(timeout);

    if (transfer == Transfer::api) {
        limitTotalTime(awaited);
    } else if (setting<double>("server.downloadLeastRate") > 0) {
        pace_.callOnTimeout([this] { checkPace(); });
        // The first check comes after one whole time-out, so a slow start is averaged over that
        // span.
        pace_.start(timeout);
    }
}

void CallBounds::limitTotalTime(bool awaited) {
    ownEnd_.setRemainingTime(totalTimeOfRequests());
    began_.start();
    for (const auto& wait : openWaits()) {
        if (!awaited || wait->bound.hasExpired()) continue; // not a part of it, or begun after its end
        wait->calls.push_back(this);
        waits_.push_back(wait);
    }
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer); // a coarse one may end a wait's last request before the wait has ended
    deadline_.callOnTimeout([this] { giveUp_("No whole answer within " + seconds(static_cast<int>(bound_)) + " s"); });
    startDeadline();
}

void CallBounds::startDeadline() {
    qint64 left = ownEnd_.remainingTime();
    for (const auto& wait : waits_) left = std::min(left, wait->bound.remainingTime());
    // Kept for the message. With 30 s of its own and a wait that has 12 s left, a new request gets
    // 12 s; if that wait closes after 5 s, 25 s are left and the bound reads 30 s again.
    bound_ = began_.elapsed() + left;
    deadline_.start(static_cast<int>(left));
}

void CallBounds::leave(const RequestWait::Group& wait) {
    std::erase_if(waits_, [&wait](const auto& held) { return held.get() == &wait; });
    startDeadline();
}

void CallBounds::moved(qint64 bytes, bool sent) {
    (sent ? sent_ : received_) = bytes;
    silence_.start();
}

void CallBounds::checkPace() {
    const double leastRate = setting<double>("server.downloadLeastRate"); // bytes a second
    const qint64 moved = sent_ + received_;
    // Only the bytes since the last check count: at 1000 bytes a second and a 20 s interval, fewer
    // than 20,000 new bytes end the request.
    if (static_cast<double>(moved - movedAtLastPace_) < leastRate * pace_.interval() / 1000)
        return giveUp_(QString("Slower than %1 bytes a second").arg(leastRate));
    movedAtLastPace_ = moved;
}

bool CallBounds::fail(const QString& why) {
    // An empty reason counts as none, so a later one can still take its place.
    if (!failure_.isEmpty()) return false;
    failure_ = why;
    return true;
}

void CallBounds::stop() {
    silence_.stop();
    deadline_.stop();
    pace_.stop();
    // The groups hold raw pointers, so a call must be off their lists before it is destroyed. A
    // second `stop` finds `waits_` empty and changes nothing.
    for (const auto& wait : std::exchange(waits_, {})) std::erase(wait->calls, this);
}

void RequestWait::open() {
    if (group_) return;
    group_ = std::make_shared<Group>();
    group_->bound.setRemainingTime(totalTimeOfRequests());
    openWaits().push_back(group_);
}

void RequestWait::close() {
    if (!group_) return;
    std::erase(openWaits(), group_);
    // `leave` finds the group by its address, so `group_` is released only after the loop.
    for (CallBounds* call : std::exchange(group_->calls, {})) call->leave(*group_);
    group_.reset();
}

bool RequestWait::giveUp() {
    if (!group_) return false;
    // Emptied before the walk, so that a `stop` reached from a give-up function does not erase
    // from the list being walked.
    const std::vector<CallBounds*> calls = std::exchange(group_->calls, {});
    for (CallBounds* call : calls) call->giveUp("Given up");
    // The wait stays open, with its full time again for the requests that follow.
    group_->bound.setRemainingTime(totalTimeOfRequests());
    return !calls.empty();
}

} // namespace korvi::platform
