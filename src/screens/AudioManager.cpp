/*
 * Keeps the volumes in the stored preferences, not in the object; the instance merely passes them
 * to the settings display when it starts.
 */
#include "screens/AudioManager.h"

#include "backend/Constants.h"
#include "backend/GameManager.h"
#include "platform/Preferences.h"
#include "screens/UIManager.h"

namespace korvi {

using platform::preferences;

// Clamping is done on reading: a stored 1.4 comes back as 1, and so does a volume that was not
// stored.
float AudioManager::CurrentMusicVolume() { return clamp01(preferences().getFloat(Constants::VOLUME_MUSIC, 1)); }
float AudioManager::CurrentSFXVolume() { return clamp01(preferences().getFloat(Constants::VOLUME_SFX, 1)); }
void AudioManager::ControlMusic(float value) { preferences().setFloat(Constants::VOLUME_MUSIC, value); }
void AudioManager::ControlSFX(float value) { preferences().setFloat(Constants::VOLUME_SFX, value); }

void AudioManager::onCreate() {
    if (claimInstance()) object().keepAcrossScenes();
}

void AudioManager::onStart() {
    KorviPool::Pool::GameManager::Instance()->uiManager->UpdateAudioUI(CurrentSFXVolume(), CurrentMusicVolume());
}

} // namespace korvi
