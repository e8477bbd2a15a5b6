/*
 * Pins down when routines, subscriptions, callbacks and handles end. Probes write each stage of
 * their life and each ring of a shared bell into one trace, and the tests compare its order after
 * scene changes, disabling, destruction in mid-call and failures. The common rule is that work
 * belongs to an owner and ends with it, even when the owner goes away while that work is running.
 */
#include "engine/core/Tween.h"
#include "engine/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace korvi::test {
namespace {

using testing::ElementsAre;
using Lifetimes = EngineFixture;

// Shared by the probes and the tests; clearing it after the set-up leaves just the later entries
// to compare.
QStringList trace;
Event<> bell;

// Listens to the bell twice, from onCreate for as long as it lives and from onEnable for as long
// as it stays enabled, so the trace shows which of the two is still in force.
class Probe : public Component {
public:
    explicit Probe(QString probeName) : name(std::move(probeName)) {}

    Routine countFrames() {
        while (true) {
            co_await nextFrame();
            ++count;
        }
    }
    // The action runs inside the routine, so it can stop the routine or destroy its host. The "ran
    // on" entry shows that the body still continues to its next wait.
    Routine doThenWait(Callback<> action) {
        co_await nextFrame();
        action();
        trace << "ran on";
        co_await countFrames();
    }
    Routine noteSteps(QString label) {
        for (int step = 0; step < 2; ++step) {
            co_await physicsStep();
            trace << label;
        }
    }

    QString name;
    int count = 0;

private:
    void onCreate() override {
        trace << "create " + name;
        listen(bell, [this] { trace << "life " + name; });
    }
    void onEnable() override {
        trace << "enable " + name;
        listen(bell, [this] { trace << "enabled " + name; });
    }
    void onDisable() override { trace << "disable " + name; }
    void onDestroy() override { trace << "destroy " + name; }
};

TEST_F(Lifetimes, ASceneChangeEndsEverythingPendingBeforeTheNewSceneIsMade) {
    scenes().define("next", [this] {
        spawn<Probe>("x");
        spawn<Probe>("y");
    });
    Probe& old = spawn<Probe>("old");
    Probe& kept = spawn<Probe>("kept");
    // The kept probe must add nothing to the trace: no disabling, no destruction and no second
    // creation.
    kept.object().keepAcrossScenes();
    const Handle<Probe> handle = old;
    const RoutineHandle routine = old.start(old.countFrames());
    old.start(tween(10, old.bind([&old](float) { ++old.count; })));
    const Callback<> late = old.bind([&old] { ++old.count; });
    trace.clear();

    scenes().load("next");
    runFrames(3);
    // The callback was bound to the old probe, so calling it now has to do nothing; running its
    // body would write to a destroyed object.
    late();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(routine.running());
    EXPECT_EQ(engine().scheduler.liveCount(), 0u);
    // The old probe is gone before the first new one is created, and both new ones are created
    // before either is enabled, so onEnable may count on its neighbours.
    EXPECT_THAT(trace, ElementsAre("disable old", "destroy old", "create x", "create y", "enable x", "enable y"));
}

// Turns the question whether a bare callback may subscribe into a compile-time value, so that a
// forbidden call can be tested without breaking the build.
template <class Source>
concept SubscribableWithoutOwner = requires(Source& event) {
    event.subscribe(Callback<>());
};

// The button model is a member, so it ends with the component and thus with the scene.
struct MenuButton : Component {
    ui::Button button{"menu.go"};
};

TEST_F(Lifetimes, AWidgetSubscriptionEndsWithTheSceneThatMadeIt) {
    static_assert(SubscribableWithoutOwner<Event<>>);
    static_assert(!SubscribableWithoutOwner<ui::WidgetEvent<>>, "only an owner may subscribe to a widget");
    int heardByScene = 0, heardByRun = 0, heardThroughRunModel = 0;
    ui::Button runModel("run.go"); // as a service holds its own
    listen(runModel.onClick, [&] { ++heardThroughRunModel; });
    scenes().define("menu", [&] {
        auto& menu = spawn<MenuButton>();
        menu.listen(menu.button.onClick, [&] { ++heardByScene; });
        listen(menu.button.onClick, [&] { ++heardByRun; }); // this owner outlives every scene, the model does not
    });
    // Three visits make three models with the same name. Each count below must still be 1, as the
    // subscriptions of the first two visits ended with their models.
    for (int visit = 0; visit < 3; ++visit) {
        scenes().load("menu");
        runFrames();
    }
    click("menu.go");
    click("run.go");
    EXPECT_EQ(heardByScene, 1);
    EXPECT_EQ(heardByRun, 1);
    EXPECT_EQ(heardThroughRunModel, 1);
}

TEST_F(Lifetimes, ARoutineMayStopItselfOrDestroyItsHost) {
    Probe& stopper = spawn<Probe>("a");
    RoutineHandle self;
    // The action waits for the next frame, by which time the handle returned by start has been
    // stored in self.
    self = stopper.start(stopper.doThenWait(bind([&] { self.stop(); })));
    Probe& doomed = spawn<Probe>("b");
    doomed.object().setParent(&scenes().create("parent"));
    doomed.start(doomed.doThenWait(bind([&] { doomed.object().parent()->destroy(); })));
    trace.clear();

    runFrames(3);
    EXPECT_EQ(stopper.count, 0);
    // Both entries of "ran on" come before "disable b", so destroying the parent waits until the
    // running routine has suspended. The stopped one never gets to count a frame.
    EXPECT_THAT(trace, ElementsAre("ran on", "ran on", "disable b", "destroy b"));
}

TEST_F(Lifetimes, DisablingEndsOnlyWhatEnablingBegan) {
    Probe& probe = spawn<Probe>("a");
    probe.start(probe.countFrames());
    probe.setEnabled(false);
    trace.clear();
    bell.raise();
    runFrames(2);
    probe.setEnabled(true);
    bell.raise();
    // The routine was started from outside onEnable, so it counted both frames while the probe was
    // disabled.
    EXPECT_EQ(probe.count, 2);
    EXPECT_THAT(trace, ElementsAre("life a", "enable a", "life a", "enabled a"));
}

TEST_F(Lifetimes, ARaiseReachesThoseSubscribedWhenItBeganWhoStillLive) {
    auto event = std::make_unique<Event<int>>();
    auto mortal = std::make_unique<Owner>();
    Subscription second;
    // The first listener changes everything during the raise: it cancels one listener, ends the
    // owner of another, adds a third and destroys the event itself. The cancelled one still hears
    // the 7, because it was subscribed at the start and its owner lives.
    listen(*event, [&] {
        second.cancel();
        mortal.reset();
        listen(*event, [] { trace << "late"; });
        event.reset();
    });
    second = listen(*event, [](int value) { trace << QString::number(value); });
    mortal->listen(*event, [] { trace << "dead"; });
    event->raise(7);
    EXPECT_THAT(trace, ElementsAre("7"));
}

TEST_F(Lifetimes, UsingAnAbsentObjectCostsOneCall) {
    const Handle<Probe> absent;
    Probe& probe = spawn<Probe>("a");
    // Using the empty handle ends this routine alone and logs one fault; the counting routine
    // beside it goes on.
    const RoutineHandle failing = probe.start(probe.doThenWait(bind([&] { ++absent->count; })));
    probe.start(probe.countFrames());
    runFrames(2);
    EXPECT_FALSE(failing.running());
    EXPECT_EQ(probe.count, 2);
    EXPECT_EQ(Log::takeFaults().size(), 1);
}

TEST_F(Lifetimes, WaitsKeepTheirOrderAndTheirTime) {
    Probe& probe = spawn<Probe>("a");
    trace.clear();
    probe.start(probe.noteSteps("first"));
    probe.start(probe.noteSteps("second"));
    float reached = 0;
    start(tween(0.5f, bind([&](float fraction) { reached = fraction; })));
    after(1, [] { trace << "timer"; });

    // At 60 frames a second the timer of 1 second is due in the 60th frame, so 59 must not fire it
    // and one more must. The tween of half a second has by then ended on exactly 1.
    runFrames(59);
    EXPECT_THAT(trace, ElementsAre("first", "second", "first", "second"));
    EXPECT_EQ(reached, 1);
    runFrames(1);
    EXPECT_EQ(trace.last(), "timer");
}

} // namespace
} // namespace korvi::test
