/*
 * Fulfils the engine's platform interface by passing each request on: the renderer draws, the
 * event pump gathers input and the audio backend comes from its own factory. Open must succeed
 * before anything that draws, pumps events, warps the pointer or changes the resolution, because
 * those calls dereference the renderer it creates. The sound, link and data-folder calls do not
 * use that renderer.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/sdl/Cursors.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SdlAudio.h"

namespace engine {

std::string PreferencePath() {
    SdlString p(SDL_GetPrefPath("Porcelain", "Porcelain"));
    if (!p) return {};
    // The size check keeps a lone "/" intact, while "/a/b/" becomes "/a/b".
    std::string d = p.get();
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    return d;
}

// Defined here, where Renderer and Cursors are complete types, because the unique_ptr members must
// be able to delete them.
SdlPlatform::SdlPlatform() = default;
SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Open(World& w, const Window& window, std::string& error) {
    // Only the address is kept, and SetResolution uses it later, so the world must outlive those
    // calls.
    world_ = &w;
    window_ = window;
    // gamepads are optional: without the subsystem the keyboard and mouse still play
    if (!sdl_.Start(SDL_INIT_GAMECONTROLLER)) Log(std::string("no gamepads: ") + SDL_GetError());
    if (!sdl_.Start(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
        error = std::string("cannot open a window: ") + SDL_GetError() + ". To run without a window, use --headless.";
        return false;
    }
    renderer_ = Renderer::CreateWindowed(window.title, window.width, window.height, false);
    if (!renderer_) {
        error = "cannot open a window. To run without a window, use --headless.";
        return false;
    }
    cursors_ = std::make_unique<Cursors>();
    events_.SyncScreenSize(*renderer_, w);
    return true;
}

void SdlPlatform::Present(World& w) {
    cursors_->Set(w.CursorKind());
    renderer_->Draw(w);
    drawn_ = true;
}

bool SdlPlatform::Screenshot(World& w, const std::string& pngPath) {
    // the renderer draws the world again for the picture (a window's back buffer is undefined
    // after presenting); a frame is shown first only when none was yet
    if (!drawn_) Present(w);
    return renderer_->SaveScreenshot(pngPath);
}

void SdlPlatform::SetResolution(int width, int height, bool fullScreen) {
    if (window_.sizeFixed) {
        Log("resolution " + std::to_string(width) + " x " + std::to_string(height) + (fullScreen ? ", full screen" : "") +
            " not taken: --size " + std::to_string(window_.width) + "x" + std::to_string(window_.height) +
            " holds for this run");
        return;
    }
    renderer_->SetResolution(width, height, fullScreen);
    // The world takes its screen size from the renderer, so it is synced again right after the
    // change.
    events_.SyncScreenSize(*renderer_, *world_);
}

bool SdlPlatform::PumpEvents(World& w, RawInput& raw, bool takeInput) {
    return events_.Pump(*renderer_, w, raw, takeInput);
}

void SdlPlatform::WarpPointer(Vec2 screen) { events_.WarpPointer(*renderer_, screen); }

std::unique_ptr<AudioBackend> SdlPlatform::OpenAudio() { return CreateSdlAudioBackend(); }

bool SdlPlatform::OpenUrl(const std::string& url) {
    // The engine:: qualifier picks the free function; a bare OpenUrl would find this method and
    // recurse.
    return window_.openLinks ? engine::OpenUrl(url) : WouldOpenUrl(url);
}

}  // namespace engine
