/*
 * Gives each test one engine whose clock moves by whole frames alone, so timing in a test does not
 * depend on the speed of the machine; runUntil and click advance it through runFrames as well.
 */
#include "support/EngineFixture.h"

#include "engine/ui/Registry.h"
#include "platform/Files.h"

#include <QCoreApplication>

namespace korvi::test {

EngineFixture::EngineFixture() {
    Log::setEnabled(false);
    restartEngine();
}

EngineFixture::~EngineFixture() {
    endActivity();
    engine_.reset();
    // Read after the engine is gone, so that faults logged during its teardown fail the test too.
    EXPECT_THAT(Log::takeFaults(), testing::IsEmpty());
}

void EngineFixture::restartEngine() {
    engine_.emplace(/*seed=*/1);
    engine_->provide(std::make_shared<platform::Folders>(dataFolder.path()));
}

void EngineFixture::runFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        QCoreApplication::processEvents();
        while (engine_->hasPendingWork()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        engine_->tick(1.0 / 60);
    }
}

bool EngineFixture::runUntil(const std::function<bool()>& condition, double limit) {
    for (const double end = time().now() + limit; !condition(); runFrames())
        if (time().now() > end) return false;
    return true;
}

void EngineFixture::click(const QString& name) {
    // An unknown name fails the test and returns without playing a frame.
    ui::WidgetState* button = ui::registry().findClaimed(name);
    ASSERT_NE(button, nullptr) << "no model is named " << name.toStdString();
    button->click();
    runFrames();
}

} // namespace korvi::test
