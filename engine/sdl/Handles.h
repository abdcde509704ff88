// Owners of SDL's handles. Each frees its handle with SDL's own call when it goes out of scope
// (a null handle is never passed to SDL), so no path out of a function, early return or error
// can leak one or free one twice:
//
//     SurfacePtr pic(IMG_LoadSizedSVG_RW(rw.get(), 64, 64));
//     if (!pic) return;               // nothing to free
//     SDL_SetWindowIcon(win, pic.get());
//
// The header names SDL's types only, so it can stand in other headers without SDL itself.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_RWops;
struct SDL_Cursor;
struct _SDL_GameController;
struct Mix_Chunk;
struct _TTF_Font;

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Window* p) const;
    void operator()(SDL_Renderer* p) const;
    void operator()(SDL_Texture* p) const;
    void operator()(SDL_Surface* p) const;
    void operator()(SDL_RWops* p) const;
    void operator()(SDL_Cursor* p) const;
    void operator()(_SDL_GameController* p) const;
    void operator()(Mix_Chunk* p) const;
    void operator()(_TTF_Font* p) const;
    void operator()(char* p) const;  // a string SDL made (SDL_free)
};

template <class T>
using SdlPtr = std::unique_ptr<T, SdlDeleter>;

using WindowPtr = SdlPtr<SDL_Window>;
using RendererPtr = SdlPtr<SDL_Renderer>;
using TexturePtr = SdlPtr<SDL_Texture>;
using SurfacePtr = SdlPtr<SDL_Surface>;
using RWopsPtr = SdlPtr<SDL_RWops>;
using CursorPtr = SdlPtr<SDL_Cursor>;
using GameControllerPtr = SdlPtr<_SDL_GameController>;
using ChunkPtr = SdlPtr<Mix_Chunk>;
using FontPtr = SdlPtr<_TTF_Font>;
using SdlString = SdlPtr<char>;

// SDL's subsystems (SDL_INIT_VIDEO, ...), started for as long as the owner lives. Start says
// whether they came up (SDL_GetError says why not); the owner stops only what it started.
class SdlSubsystems {
public:
    SdlSubsystems() = default;
    ~SdlSubsystems();
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

    bool Start(uint32_t flags);
    // Stops them now (the owner's end does it otherwise).
    void Stop();
    // Leaves them running for SDL_Quit to stop at exit.
    void Leave() { flags_ = 0; }
    uint32_t started() const { return flags_; }

private:
    uint32_t flags_ = 0;
};

// SDL as a whole for a window's run: subsystems started through it, and whatever else was
// left running (the audio subsystem after a failed device), stop together (SDL_Quit) when the
// owner goes. Declare it before every other owner of the run, so that it goes last.
class SdlLibrary {
public:
    SdlLibrary() = default;
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // Whether they came up; SDL_GetError says why not.
    bool Start(uint32_t flags);

private:
    bool used_ = false;
};

// The open sound device of SDL_mixer (Mix_OpenAudio), with the audio subsystem under it;
// closed with its subsystem when the owner goes.
class MixerDevice {
public:
    MixerDevice() = default;
    ~MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;

    // False when there is no sound device; `why` is a log line saying what SDL answered.
    bool Open(int frequency, int channels, int chunkSize, std::string& why);
    bool open() const { return open_; }

private:
    bool open_ = false;
    SdlSubsystems audio_;
};

}  // namespace engine
