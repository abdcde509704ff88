#include "game/persistence/Buttons.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"

namespace game {

void PlayButtonSound() {
    if (AudioManager::instance) AudioManager::instance->SFXPlay(11);
    else engine::LogOnce("no audio manager: button sound not played");
}

}  // namespace game
