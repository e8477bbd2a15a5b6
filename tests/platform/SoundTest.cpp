/*
 * Checks the synthesised clips as raw samples, a source's playing state against the fixture's
 * clock, and a sound's way to a device. The device is OpenAL Soft's wave writer, so its output can
 * be read back from a file.
 */
#include "platform/Sound.h"

#include "platform/Files.h"
#include "platform/sound/Speaker.h"
#include "support/EngineFixture.h"

#include <QDeadlineTimer>

#include <thread>

namespace korvi::test {
namespace {

using namespace platform;
using Sound = EngineFixture;

TEST_F(Sound, EveryClipIsLoudEnoughAndDiesAwayBeforeItsEnd) {
    for (const Clip clip :
         {Clip::BallHit, Clip::CushionHit, Clip::Pocket, Clip::CueStrike, Clip::ClockTick, Clip::Coins}) {
        const auto samples = synthesise(clip);
        // Takes the larger of the highest sample and the negated lowest, so a peak on either side
        // of zero counts.
        const auto loudest = [](auto from, auto to) {
            return std::max<int>(*std::max_element(from, to), -*std::min_element(from, to));
        };
        EXPECT_GT(loudest(samples.begin(), samples.end()), 15'000);
        EXPECT_LT(loudest(samples.end() - 200, samples.end()), 300) << "a clip that is cut off clicks";
    }
}

TEST_F(Sound, ASourcePlaysByTheGamesClock) {
    SoundSource source;
    source.clip = Clip::ClockTick;
    for (const bool loop : {false, true}) {
        source.loop = loop;
        source.play();
        // The tick lasts between 0.9 and 1.1 seconds, so at 1.1 only a looping source still plays.
        runFor(0.9);
        EXPECT_TRUE(source.isPlaying());
        runFor(0.2);
        EXPECT_EQ(source.isPlaying(), loop);
    }
    source.stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, ReachesTheDevice) {
    const QString recording = dataFolder.filePath("out.wav");
    // Must be in place before the speaker is made, as OpenAL Soft reads it on starting. Without
    // dither, silence stays all zero bytes, which isAudible relies on.
    replaceFile(dataFolder.filePath("alsoft.conf"),
                "[general]\nsample-type=int16\ndither=false\nrt-prio=0\n[wave]\nfile=" + recording.toUtf8());
    qputenv("ALSOFT_CONF", dataFolder.filePath("alsoft.conf").toUtf8());
    qputenv("ALSOFT_DRIVERS", "wave");
    engine().provide(makeDeviceSpeaker());
    SoundSource().playOnce(Clip::Coins);

    constexpr int header = 100; // bytes, at most
    const auto isAudible = [&] { return !readFile(recording).value_or("").mid(header).replace('\0', "").isEmpty(); };
    for (const QDeadlineTimer limit(30'000); !isAudible() && !limit.hasExpired();) std::this_thread::yield();
    EXPECT_TRUE(isAudible());
}

} // namespace
} // namespace korvi::test
