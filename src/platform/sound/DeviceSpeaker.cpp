#include "platform/sound/Speaker.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace korvi::platform {
namespace {

class DeviceSpeaker final : public Speaker {
public:
    ~DeviceSpeaker() override {
        if (context_) {
            for (const Voice& voice : voices_) alDeleteSources(1, &voice.source);
            for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context_);
        }
        if (device_) alcCloseDevice(device_);
    }

    int play(Clip clip, float volume, bool loop) override {
        if (volume <= 0 || !open()) return noVoice;
        const auto voice = std::ranges::find_if(voices_, isFree);
        if (voice == voices_.end()) return noVoice;
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(bufferOf(clip)));
        alSourcef(voice->source, AL_GAIN, volume);
        alSourcei(voice->source, AL_LOOPING, loop);
        alSourcePlay(voice->source);
        return voice->number = ++lastNumber_;
    }

    void stop(int number) override {
        for (const Voice& voice : voices_)
            if (voice.number == number) alSourceStop(voice.source);
    }

private:
    struct Voice {
        ALuint source = 0;
        int number = noVoice;
    };

    static bool isFree(const Voice& voice) {
        ALint state = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state != AL_PLAYING;
    }

    bool open() {
        if (std::exchange(hasTriedToOpen_, true)) return context_ != nullptr;
        device_ = alcOpenDevice(nullptr);
        if (device_) context_ = alcCreateContext(device_, nullptr);
        if (!context_) return false;
        alcMakeContextCurrent(context_);
        for (Voice& voice : voices_) alGenSources(1, &voice.source);
        return true;
    }

    ALuint bufferOf(Clip clip) {
        const auto [entry, isNew] = buffers_.try_emplace(clip);
        if (isNew) {
            const auto samples = synthesise(clip);
            alGenBuffers(1, &entry->second);
            alBufferData(entry->second, AL_FORMAT_MONO16, samples.data(),
                         static_cast<ALsizei>(samples.size() * sizeof samples[0]), clipSampleRate);
        }
        return entry->second;
    }

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool hasTriedToOpen_ = false;
    std::array<Voice, 24> voices_;
    std::map<Clip, ALuint> buffers_;
    int lastNumber_ = noVoice;
};

} // namespace

std::shared_ptr<Speaker> makeDeviceSpeaker() { return std::make_shared<DeviceSpeaker>(); }

} // namespace korvi::platform
