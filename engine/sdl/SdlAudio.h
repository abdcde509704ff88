// The SDL_mixer audio backend; nullptr when there is no sound device.
#pragma once
#include <memory>

#include "engine/Audio.h"

namespace engine {

std::unique_ptr<AudioBackend> CreateSdlAudioBackend();

}  // namespace engine
