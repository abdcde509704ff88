#include "engine/sdl/Events.h"

#include <SDL.h>

#include "engine/World.h"
#include "engine/sdl/Renderer.h"

namespace engine {

namespace {
bool GameKey(SDL_Keycode k, Key& out) {
    switch (k) {
        case SDLK_ESCAPE: out = Key::Escape; return true;
        case SDLK_LEFT: out = Key::Left; return true;
        case SDLK_RIGHT: out = Key::Right; return true;
        case SDLK_UP: out = Key::Up; return true;
        case SDLK_DOWN: out = Key::Down; return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: out = Key::Return; return true;
        case SDLK_SPACE: out = Key::Space; return true;
        default: return false;
    }
}
}  // namespace

void EventPump::SyncScreenSize(Renderer& r, World& w) {
    int ww = 0, wh = 0;
    if (SDL_Window* win = r.window()) SDL_GetWindowSize(win, &ww, &wh);
    if (ww <= 0 || wh <= 0) {
        ww = r.width();
        wh = r.height();
    }
    if (ww > 0 && wh > 0) {
        windowH_ = wh;
        w.setScreenSize(ww, wh);
    }
}

bool EventPump::Pump(Renderer& r, World& w, RawInput& raw, bool takeInput) {
    bool open = true;
    SDL_Event e;
    auto pointer = [&](int x, int y) {
        if (takeInput) raw.pointer = {float(x), float(windowH_ - y)};
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreenSize(r, w);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && takeInput) raw.ReleaseAll();
                else if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                bool down = e.type == SDL_KEYDOWN;
                SDL_Keycode k = e.key.keysym.sym;
                // full screen: F11, or Alt+Enter; neither reaches the game
                if (k == SDLK_F11) {
                    if (down && !e.key.repeat) r.ToggleFullScreen();
                    break;
                }
                bool isReturn = k == SDLK_RETURN || k == SDLK_KP_ENTER;
                if (isReturn && down && (e.key.keysym.mod & KMOD_ALT)) {
                    if (!e.key.repeat) r.ToggleFullScreen();
                    swallowReturnUp_ = true;
                    break;
                }
                if (isReturn && !down && swallowReturnUp_) {
                    swallowReturnUp_ = false;
                    break;
                }
                Key gk;
                if (e.key.repeat || !takeInput || !GameKey(k, gk)) break;
                raw.keys[static_cast<int>(gk)] = down;
                break;
            }
            case SDL_MOUSEMOTION:
                pointer(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                pointer(e.button.x, e.button.y);
                if (takeInput) raw.button = e.type == SDL_MOUSEBUTTONDOWN;
                break;
            default:
                break;
        }
    }
    return open;
}

}  // namespace engine
