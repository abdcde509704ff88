// The platform of windowed play, with SDL: one window drawn by the accelerated renderer (or in
// software), its keyboard, mouse and gamepad events, the pointer's pictures, the sound device,
// SDL's per-user data folder and the system's browser. It owns every SDL resource of the run
// and shuts SDL down when it goes.
#pragma once
#include <memory>
#include <string>

#include "engine/Platform.h"
#include "engine/sdl/Events.h"
#include "engine/sdl/Handles.h"

namespace engine {

class Cursors;
class Renderer;

// SDL's per-user data folder for the game (SDL_GetPrefPath("Porcelain", "Porcelain"), on
// Linux ~/.local/share/Porcelain/Porcelain, made when missing), without a trailing slash;
// empty when unknown. Needs no display.
std::string PreferencePath();

class SdlPlatform final : public Platform {
public:
    struct Window {
        std::string title = "Porcelain";
        int width = 1280, height = 720;
        // A size given on the command line holds for the run: the game's resolution option is
        // then logged and not taken.
        bool sizeFixed = false;
        // False: links are only checked and logged (WouldOpenUrl), as when a script plays.
        bool openLinks = true;
    };

    SdlPlatform();  // opens nothing yet
    ~SdlPlatform() override;

    // Starts SDL (video, events and, where they can be had, gamepads) and opens the window;
    // the world's screen size follows it from then on. False, with the one line to show the
    // player in `error`, when there is no window to be had.
    bool Open(World& w, const Window& window, std::string& error);

    bool interactive() const override { return true; }
    void Present(World& w) override;
    bool Screenshot(World& w, const std::string& pngPath) override;
    void SetResolution(int width, int height, bool fullScreen) override;
    bool PumpEvents(World& w, RawInput& raw, bool takeInput) override;
    void WarpPointer(Vec2 screen) override;
    std::unique_ptr<AudioBackend> OpenAudio() override;
    std::string UserDataDir() override { return PreferencePath(); }
    bool OpenUrl(const std::string& url) override;
    void Quit() override { quit_ = true; }
    bool quitting() const override { return quit_; }

private:
    // in this order, so that they go in the reverse one: SDL itself last
    SdlLibrary sdl_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Cursors> cursors_;
    EventPump events_;

    World* world_ = nullptr;
    Window window_;
    bool drawn_ = false;
    bool quit_ = false;
};

}  // namespace engine
