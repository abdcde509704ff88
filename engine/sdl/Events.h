// Windowed play: SDL events become the raw input of the next frame.
#pragma once
#include "engine/Script.h"

namespace engine {

class Renderer;
class World;

class EventPump {
public:
    // Reads every pending event. Keys (Escape, arrows, Return, Space), the primary mouse button
    // and the pointer (in screen pixels, y up from the bottom) go into `raw` unless `takeInput`
    // is false (a script is playing); the window size goes to the world; F11 and Alt+Enter
    // toggle full screen and never reach the game. Returns false when the window was closed.
    bool Pump(Renderer& r, World& w, RawInput& raw, bool takeInput);
    // The window size in the units of mouse events, given to the world.
    void SyncScreenSize(Renderer& r, World& w);

private:
    bool swallowReturnUp_ = false;
    int windowH_ = 0;
};

}  // namespace engine
