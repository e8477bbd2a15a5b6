/*
 * Starts and stops voices on the shared speaker, while the end of a sound is reckoned from the
 * clip's length.
 */
#include "platform/Sound.h"

#include "engine/Engine.h"
#include "platform/sound/Speaker.h"

namespace korvi::platform {
namespace {

Speaker& speaker() { return engine().service<Speaker>(); }

} // namespace

void SoundSource::play() {
    // Otherwise the old voice's number would be overwritten and nothing could silence it.
    stop();
    voice_ = speaker().play(clip, clamp01(volume), loop);
    endTime_ = loop ? std::numeric_limits<double>::infinity() : time().now() + clipLength(clip);
}

void SoundSource::playOnce(Clip once) const { speaker().play(once, clamp01(volume), false); }

void SoundSource::stop() {
    if (voice_ != Speaker::noVoice) speaker().stop(std::exchange(voice_, Speaker::noVoice));
    endTime_ = 0;
}

bool SoundSource::isPlaying() const { return time().now() < endTime_; }

} // namespace korvi::platform
