#include "engine/sdl/Handles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace engine {

// unique_ptr never calls its deleter with a null handle
void SdlDeleter::operator()(SDL_Window* p) const { SDL_DestroyWindow(p); }
void SdlDeleter::operator()(SDL_Renderer* p) const { SDL_DestroyRenderer(p); }
void SdlDeleter::operator()(SDL_Texture* p) const { SDL_DestroyTexture(p); }
void SdlDeleter::operator()(SDL_Surface* p) const { SDL_FreeSurface(p); }
void SdlDeleter::operator()(SDL_RWops* p) const { SDL_RWclose(p); }
void SdlDeleter::operator()(SDL_Cursor* p) const { SDL_FreeCursor(p); }
void SdlDeleter::operator()(_SDL_GameController* p) const { SDL_GameControllerClose(p); }
void SdlDeleter::operator()(Mix_Chunk* p) const { Mix_FreeChunk(p); }
void SdlDeleter::operator()(_TTF_Font* p) const { TTF_CloseFont(p); }
void SdlDeleter::operator()(char* p) const { SDL_free(p); }

SdlSubsystems::~SdlSubsystems() { Stop(); }

bool SdlSubsystems::Start(uint32_t flags) {
    if (SDL_InitSubSystem(flags) != 0) return false;
    flags_ |= flags;
    return true;
}

void SdlSubsystems::Stop() {
    if (flags_) SDL_QuitSubSystem(flags_);
    flags_ = 0;
}

SdlLibrary::~SdlLibrary() {
    if (used_) SDL_Quit();
}

bool SdlLibrary::Start(uint32_t flags) {
    used_ = true;
    return SDL_InitSubSystem(flags) == 0;
}

MixerDevice::~MixerDevice() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    // the audio subsystem stops with `audio_`, after the device
}

bool MixerDevice::Open(int frequency, int channels, int chunkSize, std::string& why) {
    if (!audio_.Start(SDL_INIT_AUDIO)) {
        why = std::string("no sound: ") + SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(frequency, MIX_DEFAULT_FORMAT, channels, chunkSize) != 0) {
        why = std::string("no sound device: ") + Mix_GetError();
        // The audio subsystem stays up until SDL_Quit at exit: shutting it down waits for
        // SDL's device-watching thread (a tenth of a second with ALSA), which would hold
        // back the first frame.
        audio_.Leave();
        return false;
    }
    open_ = true;
    return true;
}

}  // namespace engine
