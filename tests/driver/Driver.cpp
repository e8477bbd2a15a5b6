/*
 * Runs the game frame by frame on a clock that moves only with the frames played, and answers
 * requests by name. Commands and the handlers of "look" enter themselves in two tables as their
 * file-scope objects are constructed, and `answer` looks a request up there and turns exceptions
 * into error replies. Each frame first waits for outstanding answers from outside, then ticks the
 * engine and moves the animations on. Time spent waiting therefore adds nothing to game time.
 */
#include "driver/Driver.h"

#include <QGuiApplication>
#include <QTimer>

#include <ctime>

namespace korvi::driver {
namespace {

constexpr int outsideAnswerLimit = 60'000; // real milliseconds

std::map<QString, Command::Handler>& commands() {
    // Built on first use, because file-scope objects in other files register during static
    // initialization, whose order across files is not fixed.
    static std::map<QString, Command::Handler> all;
    return all;
}

std::vector<LookFields::Handler>& lookFields() {
    static std::vector<LookFields::Handler> all;
    return all;
}

const Command look("look", [](Driver& driver, const Json&, Json& reply) {
    for (const auto addFields : lookFields()) addFields(driver, reply);
});

/// The processor time of this thread: other programs on the machine do not count.
double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

void awaitOutsideAnswers() {
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions queued, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!engine().hasPendingWork()) return;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(outsideAnswerLimit);
    while (engine().hasPendingWork()) {
        // The timer's own event also wakes the wait below, so this test is reached even if no
        // answer comes.
        if (!limit.isActive()) throw Refusal("a request has been unanswered for a minute");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void collectShown(QQuickItem& item, std::vector<QQuickItem*>& shown) {
    // Returning here leaves out the item's whole subtree.
    if (!item.isVisible() || item.property("leaving").toBool()) return;
    item.ensurePolished();
    shown.push_back(&item);
    for (QQuickItem* child : item.childItems()) collectShown(*child, shown);
    item.ensurePolished(); // its children may have changed size
}

} // namespace

Command::Command(const char* name, Handler handler) { commands()[name] = handler; }

LookFields::LookFields(Handler handler) { lookFields().push_back(handler); }

Driver::Driver(const Options& options) : game_(options) {
    install();
    window().installEventFilter(this);
    window().requestActivate();
    // The wall clock starts at the real time and then follows game time: after 1.5 s of play it
    // stands 1500 ms later, however long that took.
    time().wallClock = [start = QDateTime::currentDateTimeUtc()] {
        return start.addMSecs(static_cast<qint64>(time().now() * 1000));
    };
}

Json Driver::answer(const Json& request) {
    Json reply{{"ok", true}};
    try {
        const auto name = argument<QString>(request, "do");
        const auto command = commands().find(name);
        if (command == commands().end()) throw Refusal("unknown request " + name);
        command->second(*this, request, reply);
    } catch (const std::exception& failure) {
        // The reply is replaced whole, so fields a handler added before it threw are dropped.
        reply = {{"ok", false}, {"error", failure.what()}};
    }
    // Faults are added last, to failed replies too, and do not turn "ok" to false.
    if (const QStringList faults = Log::takeFaults(); !faults.isEmpty()) reply["faults"] = toJson(faults);
    return reply;
}

void Driver::frame() {
    awaitOutsideAnswers();
    // Measured after the wait, so the tick's figure leaves out the handling of outside answers.
    const double began = threadMilliseconds();
    engine().tick(1.0 / 60);
    if (tickTimes_) tickTimes_->push_back(threadMilliseconds() - began);
    // `advance` reads the time through `elapsed`, so the count must go up first; three frames make
    // 50 ms.
    ++frames_;
    advance();
}

void Driver::deliverInput(bool awaitAnswers) {
    engine().deliverPosted();
    engine().deliverPosted(); // the back key presses a button, which queues its click in turn
    if (awaitAnswers) awaitOutsideAnswers();
}

void Driver::drawWindow() {
    QEvent update(QEvent::UpdateRequest);
    static_cast<QObject&>(window()).event(&update); // past `eventFilter`
}

std::vector<QQuickItem*> Driver::shownItems() {
    std::vector<QQuickItem*> shown;
    collectShown(*window().contentItem(), shown);
    shown.clear(); // laying out may have made or dropped list rows
    collectShown(*window().contentItem(), shown);
    return shown;
}

void Driver::movePointer(QPointF position, bool down) {
    const auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent event(type, position, position, window().mapToGlobal(position), button,
                          pointerDown_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(static_cast<quint64>(elapsed()));
        QCoreApplication::sendEvent(&window(), &event);
    };
    // The move goes out before the button changes, so a press lands where the pointer already is
    // and a drag reaches its last point before the release.
    send(QEvent::MouseMove, Qt::NoButton);
    // The new state is stored before the event is built, so a press lists the button as held and a
    // release does not. An unchanged state sends the move alone.
    if (std::exchange(pointerDown_, down) != down)
        send(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, Qt::LeftButton);
}

bool Driver::eventFilter(QObject*, QEvent* event) {
    return event->type() == QEvent::UpdateRequest; // only a screenshot draws
}

} // namespace korvi::driver
