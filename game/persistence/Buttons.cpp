/*
 * Plays the shared button click as a sound effect.
 */
#include "game/persistence/Buttons.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"

namespace game {

void PlayButtonSound() {
    sound::SFXPlay(sfx::kClick);
}

}  // namespace game
