// The game's script conditions (view, has item, selected, slot, arrows, cover, music, saved)
// are registered with the engine when the program starts; see docs/scripting.md.
#pragma once
#include <string>

namespace game {

// The arrow mode the shown screen arrows make: "top", "bottom", "middle" (left and right),
// "scroll" (one or both scroll arrows), "none", or "mixed (...)" naming the shown ones.
std::string ArrowMode();

}  // namespace game
