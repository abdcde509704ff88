// Windowed play: window events become the raw input of the next frame.
#pragma once
#include <vector>

#include "engine/Script.h"
#include "engine/sdl/Handles.h"

namespace engine {

class Renderer;
class World;

// A window event, as far as the game cares (the SDL event, translated).
struct WindowEvent {
    enum Type { None, KeyDown, KeyUp, MouseMove, ButtonDown, ButtonUp, Resized, FocusLost, Close, PadAdded, PadRemoved, PadStick }
        type = None;
    enum KeyCode { Other, Escape, Left, Right, Up, Down, Return, Space, Tab, Shift, PageUp, PageDown, F11 } key = Other;
    bool alt = false;     // keys: an Alt key is held
    bool repeat = false;  // keys: the key repeats while held
    bool primary = true;  // buttons: the primary (left) button
    int x = 0, y = 0;     // mouse: window point, y down from the top; pad stick: its axes
    int pad = -1;         // a gamepad: its device index (added), its instance id (removed) or which
                          // stick axis moved (0 x, 1 y)
};

class EventPump {
public:
    enum class Action { None, Close, ToggleFullScreen, Resized };

    // Reads every pending SDL event and does what it asks (see Handle). Returns false when the
    // window was closed.
    bool Pump(Renderer& r, World& w, RawInput& raw, bool takeInput);
    // Keys (Escape, arrows, Return, Space), the primary button and the pointer (in screen
    // pixels, y up from the bottom) go into `raw` unless `takeInput` is false (a script is
    // playing). F11 and Alt+Enter ask for full screen and never reach the game.
    Action Handle(const WindowEvent& e, RawInput& raw, bool takeInput);
    // The window size in the units of mouse events, given to the world.
    void SyncScreenSize(Renderer& r, World& w);
    void setWindowHeight(int h) { windowH_ = h; }
    // Puts the system's pointer where the game's pointer now is (after Tab moved it).
    void WarpPointer(Renderer& r, Vec2 screen);
    // A gamepad's left stick moves the pointer: once a frame, from the stick's last position.
    bool MoveByStick(RawInput& raw);  // true when it moved
    size_t padsOpen() const { return pads_.size(); }

private:
    bool swallowReturnUp_ = false;
    float stickX_ = 0, stickY_ = 0;  // the left stick, -1 .. 1 (y down)
    int windowH_ = 0;
    float scaleX_ = 1, scaleY_ = 1;  // drawn pixels per window unit
    std::vector<GameControllerPtr> pads_;  // the gamepads opened
};

}  // namespace engine
