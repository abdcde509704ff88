// The click sound of the options and language buttons (sound effect 11).
#pragma once

namespace game {

void PlayButtonSound();

}  // namespace game
