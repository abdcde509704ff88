// The pointer's pictures in a window: the game's own art (art/ui/cursor_<kind>.svg) made into
// SDL cursors once, set when the kind under the pointer changes. A missing picture leaves the
// system's pointer.
#pragma once
#include <map>
#include <string>

#include "engine/sdl/Handles.h"

namespace engine {

class Cursors {
public:
    Cursors() = default;
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    void Set(const std::string& kind);  // "pointer", "hand", "arrow"

private:
    CursorPtr Make(const std::string& kind);
    std::map<std::string, CursorPtr> made_;  // null: the system's pointer
    std::string current_;
};

}  // namespace engine
