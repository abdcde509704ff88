/*
 * Turns SDL's event queue into the game's raw input and into window actions. Pump translates each
 * SDL event into a WindowEvent, and Handle either updates RawInput or returns an action for Pump
 * to carry out on the renderer. The scales and window height set by SyncScreenSize convert between
 * window units and screen pixels in both directions, so they must be current before pointer
 * positions are read. Stick tilt is remembered between events and moves the pointer once per Pump.
 */
#include "engine/sdl/Events.h"

#include <SDL.h>

#include <cmath>

#include "engine/World.h"
#include "engine/sdl/Renderer.h"

namespace engine {

namespace {
// Keys with twins are merged: either Enter gives Return, either Shift gives Shift. A key without a
// case becomes Other, which GameKey later refuses.
WindowEvent::KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE: return WindowEvent::Escape;
        case SDLK_LEFT: return WindowEvent::Left;
        case SDLK_RIGHT: return WindowEvent::Right;
        case SDLK_UP: return WindowEvent::Up;
        case SDLK_DOWN: return WindowEvent::Down;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return WindowEvent::Return;
        case SDLK_SPACE: return WindowEvent::Space;
        case SDLK_TAB: return WindowEvent::Tab;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return WindowEvent::Shift;
        case SDLK_PAGEUP: return WindowEvent::PageUp;
        case SDLK_PAGEDOWN: return WindowEvent::PageDown;
        case SDLK_F11: return WindowEvent::F11;
        default: return WindowEvent::Other;
    }
}

// A gamepad plays like the keyboard: the D-pad is the arrow keys, A clicks (Return), B goes back
// (Escape), Y shows the clickable things (Space), the shoulders flip the inventory's pages.
WindowEvent::KeyCode PadKeyOf(Uint8 b) {
    switch (b) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return WindowEvent::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return WindowEvent::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return WindowEvent::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return WindowEvent::Down;
        case SDL_CONTROLLER_BUTTON_A: return WindowEvent::Return;
        case SDL_CONTROLLER_BUTTON_B: return WindowEvent::Escape;
        case SDL_CONTROLLER_BUTTON_Y: return WindowEvent::Space;
        case SDL_CONTROLLER_BUTTON_X: return WindowEvent::Tab;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return WindowEvent::PageUp;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return WindowEvent::PageDown;
        default: return WindowEvent::Other;
    }
}

// Fills only the fields that belong to the event's type. An event of no interest comes back as it
// was constructed, with nothing set.
WindowEvent Translate(const SDL_Event& s) {
    WindowEvent e;
    switch (s.type) {
        case SDL_QUIT:
            e.type = WindowEvent::Close;
            break;
        case SDL_WINDOWEVENT:
            // SIZE_CHANGED is sent for changes made by the program as well as by the user, so a
            // full-screen switch is covered too.
            if (s.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) e.type = WindowEvent::Resized;
            else if (s.window.event == SDL_WINDOWEVENT_FOCUS_LOST) e.type = WindowEvent::FocusLost;
            else if (s.window.event == SDL_WINDOWEVENT_CLOSE) e.type = WindowEvent::Close;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            e.type = s.type == SDL_KEYDOWN ? WindowEvent::KeyDown : WindowEvent::KeyUp;
            e.key = KeyOf(s.key.keysym.sym);
            e.alt = (s.key.keysym.mod & KMOD_ALT) != 0;
            e.repeat = s.key.repeat != 0;
            break;
        case SDL_CONTROLLERDEVICEADDED:
            e.type = WindowEvent::PadAdded;
            // SDL gives a device index here, but an instance id in the removal event below. The
            // two numbers are not interchangeable, and Handle treats them differently.
            e.pad = s.cdevice.which;
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            e.type = WindowEvent::PadRemoved;
            e.pad = s.cdevice.which;
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Pad buttons become ordinary key events, so Handle needs no case of its own for them.
            // Neither alt nor repeat is set, so A cannot trigger the Alt+Enter switch.
            e.type = s.type == SDL_CONTROLLERBUTTONDOWN ? WindowEvent::KeyDown : WindowEvent::KeyUp;
            e.key = PadKeyOf(s.cbutton.button);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (s.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || s.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                e.type = WindowEvent::PadStick;
                // For stick events pad holds the axis, 0 for x and 1 for y, not a device; x holds
                // the raw value of either axis.
                e.pad = s.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1;
                e.x = s.caxis.value;
            }
            break;
        case SDL_MOUSEMOTION:
            e.type = WindowEvent::MouseMove;
            e.x = s.motion.x;
            e.y = s.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            e.type = s.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::ButtonDown : WindowEvent::ButtonUp;
            e.primary = s.button.button == SDL_BUTTON_LEFT;
            e.x = s.button.x;
            e.y = s.button.y;
            break;
        default:
            break;
    }
    return e;
}

// Returns false and leaves out untouched for keys the game does not know, such as F11 and Other;
// the caller must not read out then.
bool GameKey(WindowEvent::KeyCode k, Key& out) {
    switch (k) {
        case WindowEvent::Escape: out = Key::Escape; return true;
        case WindowEvent::Left: out = Key::Left; return true;
        case WindowEvent::Right: out = Key::Right; return true;
        case WindowEvent::Up: out = Key::Up; return true;
        case WindowEvent::Down: out = Key::Down; return true;
        case WindowEvent::Return: out = Key::Return; return true;
        case WindowEvent::Space: out = Key::Space; return true;
        case WindowEvent::Tab: out = Key::Tab; return true;
        case WindowEvent::Shift: out = Key::Shift; return true;
        case WindowEvent::PageUp: out = Key::PageUp; return true;
        case WindowEvent::PageDown: out = Key::PageDown; return true;
        default: return false;
    }
}
}  // namespace

// The world's screen is what the renderer draws into; the pointer comes in window units, which
// differ from the drawn pixels on a high-density display.
void EventPump::SyncScreenSize(Renderer& r, World& w) {
    // Each size stands in for the other when one is unknown, which gives a scale of 1. If both are
    // unknown, the former scales and screen size are kept. Example: a 1280x720 window drawn at
    // 2560x1440 gives scales of 2 and 2.
    int ww = 0, wh = 0;
    if (SDL_Window* win = r.window()) SDL_GetWindowSize(win, &ww, &wh);
    int pw = r.width(), ph = r.height();
    if (pw <= 0 || ph <= 0) {
        pw = ww;
        ph = wh;
    }
    if (ww <= 0 || wh <= 0) {
        ww = pw;
        wh = ph;
    }
    if (pw > 0 && ph > 0) {
        // Kept for turning y over, as window y grows downwards and screen y upwards.
        windowH_ = wh;
        scaleX_ = float(pw) / float(ww);
        scaleY_ = float(ph) / float(wh);
        w.setScreenSize(pw, ph);
    }
}

// Empties the whole queue even after a close request, then returns false. With takeInput off,
// closing, resizing and the full-screen keys still work, but keys and pointer do not reach raw.
bool EventPump::Pump(Renderer& r, World& w, RawInput& raw, bool takeInput) {
    bool open = true;
    SDL_Event s;
    while (SDL_PollEvent(&s)) {
        switch (Handle(Translate(s), raw, takeInput)) {
            case Action::Close: open = false; break;
            case Action::ToggleFullScreen: r.ToggleFullScreen(); SyncScreenSize(r, w); break;
            case Action::Resized: SyncScreenSize(r, w); break;
            case Action::None: break;
        }
    }
    // without a window manager a full-screen switch may never send a resize: the picture
    // follows what the renderer really draws into from the next frame on
    if (open && (r.width() != w.screenWidth() || r.height() != w.screenHeight())) SyncScreenSize(r, w);
    // Done after the queue, so the speed does not depend on how many stick events arrived. The
    // system's pointer is moved along; otherwise the next mouse movement would start from the old
    // place and make the pointer jump back.
    if (open && takeInput && MoveByStick(raw)) WarpPointer(r, raw.pointer);
    return open;
}

// Changes only raw and the pump's own state. Anything that needs the renderer or the world is
// returned as an action, and None means nothing is left to do.
EventPump::Action EventPump::Handle(const WindowEvent& e, RawInput& raw, bool takeInput) {
    switch (e.type) {
        case WindowEvent::Close:
            return Action::Close;
        case WindowEvent::Resized:
            return Action::Resized;
        case WindowEvent::FocusLost:
            if (takeInput) raw.ReleaseAll();  // nothing stays held while the window is away
            break;
        case WindowEvent::KeyDown:
        case WindowEvent::KeyUp: {
            bool down = e.type == WindowEvent::KeyDown;
            // full screen: F11, or Alt+Enter; neither reaches the game
            if (e.key == WindowEvent::F11) return down && !e.repeat ? Action::ToggleFullScreen : Action::None;
            if (e.key == WindowEvent::Return && down && e.alt) {
                // The release of this Return must be hidden from the game as well. Alt may be let
                // go first, so the release cannot be recognised by alt and is remembered here
                // instead.
                swallowReturnUp_ = true;
                return e.repeat ? Action::None : Action::ToggleFullScreen;
            }
            if (e.key == WindowEvent::Return && !down && swallowReturnUp_) {
                swallowReturnUp_ = false;
                break;
            }
            Key k;
            // Key repeats are dropped, so a held key counts as one press.
            if (e.repeat || !takeInput || !GameKey(e.key, k)) break;
            raw.Press(static_cast<int>(k), down);
            break;
        }
        case WindowEvent::MouseMove:
        case WindowEvent::ButtonDown:
        case WindowEvent::ButtonUp:
            if (!takeInput) break;
            if (e.type != WindowEvent::MouseMove && !e.primary) break;
            // Example with a window height of 720 and scales of 2: window point 300, 100 becomes
            // 600, (720 - 100) * 2 = 1240. The position is set before the press is recorded, so a
            // click lands where the button went down.
            raw.pointer = {float(e.x) * scaleX_, float(windowH_ - e.y) * scaleY_};
            if (e.type != WindowEvent::MouseMove) raw.Press(-1, e.type == WindowEvent::ButtonDown, raw.pointer);
            break;
        case WindowEvent::PadAdded:
            // open until it is unplugged (plugged in again, it is added and opened anew)
            if (SDL_IsGameController(e.pad))
                if (GameControllerPtr pad{SDL_GameControllerOpen(e.pad)}) pads_.push_back(std::move(pad));
            break;
        case WindowEvent::PadRemoved:
            // The removal event names an instance id, so each open pad is asked for its own.
            // Erasing the entry gives up the handle.
            std::erase_if(pads_, [&](const GameControllerPtr& pad) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get())) == e.pad;
            });
            // what it held goes with it: the stick no longer moves the pointer, and no key its
            // buttons stand for stays down (the mouse's button is the mouse's own)
            stickX_ = stickY_ = 0;
            if (takeInput)
                for (int k = 0; k < static_cast<int>(Key::Count); ++k)
                    if (raw.keys[k]) raw.Press(k, false);
            break;
        case WindowEvent::PadStick: {
            constexpr float kDeadZone = 0.2f;
            // Brings the axis value to about -1 to 1. With the dead zone, 6000 gives 0.18 and
            // counts as rest, while 8000 gives 0.24 and is kept as it is. Without the zone, a
            // stick that does not centre exactly would make the pointer drift.
            float v = float(e.x) / 32767.0f;
            if (std::fabs(v) < kDeadZone) v = 0;
            (e.pad == 0 ? stickX_ : stickY_) = v;
            break;
        }
        case WindowEvent::None:
            break;
    }
    return Action::None;
}

// Uses the last known tilt, because SDL reports an axis only when it changes: a stick held still
// must go on moving the pointer. Returns false at rest, so that the mouse is then left alone.
bool EventPump::MoveByStick(RawInput& raw) {
    if (stickX_ == 0 && stickY_ == 0) return false;
    // full tilt crosses a 1080-pixel screen in about a second at 60 frames a second
    constexpr float kPixelsAFrame = 18;
    // The step is in window units and is scaled to screen pixels: full tilt at scale 2 moves 36
    // pixels. Stick y is positive downwards, hence the subtraction on the next line.
    raw.pointer.x += stickX_ * kPixelsAFrame * scaleX_;
    raw.pointer.y -= stickY_ * kPixelsAFrame * scaleY_;
    return true;
}

// The reverse of the conversion in Handle: with height 720 and scales of 2, screen point 600, 1240
// goes back to 300, 100. Without a window nothing is moved.
void EventPump::WarpPointer(Renderer& r, Vec2 screen) {
    if (SDL_Window* win = r.window())
        SDL_WarpMouseInWindow(win, int(screen.x / scaleX_), int(float(windowH_) - screen.y / scaleY_));
}

}  // namespace engine
