// The pointer's pictures in a window: the game's own art (art/ui/cursor_<kind>.svg) made into
// SDL cursors once, set when the kind under the pointer changes. A missing picture leaves the
// system's pointer.
#pragma once
#include <map>
#include <string>

struct SDL_Cursor;

namespace engine {

class Cursors {
public:
    Cursors() = default;
    ~Cursors();
    Cursors(const Cursors&) = delete;
    Cursors& operator=(const Cursors&) = delete;

    void Set(const std::string& kind);  // "pointer", "hand", "arrow"

private:
    SDL_Cursor* Make(const std::string& kind);
    std::map<std::string, SDL_Cursor*> made_;
    std::string current_;
};

}  // namespace engine
