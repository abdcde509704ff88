// Playing and asking about sounds from game code, without the audio manager's header.
#pragma once

#include "game/audio/SoundNumbers.h"

namespace game {

// The one way game code reaches the audio manager. Every call goes to AudioManager::instance;
// a world without one (a test, a scene without audio) stays silent, logs the first miss, and
// answers 0 s for a length and -1 for the music playing. The fixed numbers are named in
// game/audio/SoundNumbers.h.
namespace sound {
void SFXPlay(int SFXNumber);            // whatever the number
void SFXPlayUnlessZero(int SFXNumber);  // 0 is "no sound" in a configured field
float SFXLength(int SFXNumber);         // seconds; 0 without a clip
void StopSFX();
void BGMPlay(int BGMNumber);
void StopBGM();
int PlayingBGM();
}  // namespace sound

}  // namespace game
