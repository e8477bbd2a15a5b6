#pragma once

#include "engine/scene/Component.h"

namespace korvi {

/// The player's two volumes, each from 0 to 1. They can be read without an instance.
class AudioManager : public SingleComponent<AudioManager> {
public:
    static float CurrentMusicVolume();
    static float CurrentSFXVolume();
    static void ControlMusic(float value);
    static void ControlSFX(float value);

private:
    void onCreate() override;
    void onStart() override;
};

} // namespace korvi
