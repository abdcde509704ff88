// Play without a mouse: Tab and Shift+Tab step a focus through the clickable things of the view
// (in reading order: rows from the top, left to right), moving the pointer onto each; Return
// clicks where the pointer is. A gamepad's buttons arrive as these keys (see engine/sdl/Events).
// Works on every screen, the menus and the first-run language screen too, also behind a modal
// panel (it reads the raw input, not the game's).
#pragma once
#include <array>

#include "engine/Input.h"
#include "engine/Ref.h"

namespace engine {

class World;
struct RawInput;

class PointerAssist {
public:
    // Before the frame's input goes to the world: true when it moved the pointer.
    bool BeforeFrame(World& w, RawInput& raw);
    ObjRef focused() const { return focused_; }

private:
    bool Pressed(const RawInput& raw, Key k) const;  // went down since the last frame
    void Step(World& w, RawInput& raw, bool backwards);
    std::array<bool, static_cast<int>(Key::Count)> prev_{};
    ObjRef focused_;
};

}  // namespace engine
