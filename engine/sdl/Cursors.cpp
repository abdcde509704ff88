/*
 * Turns a cursor kind into an SDL cursor and makes it the window's pointer. Set does nothing while
 * the kind is unchanged; otherwise it takes the cursor from made_, drawing it through Make on
 * first use.
 */
#include "engine/sdl/Cursors.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {
constexpr int kSize = 48;  // pixels; the pictures are drawn on a 64-unit square
// where each picture points, in its own 64 units
struct Hot { const char* kind; int x, y; };
constexpr Hot kHot[] = {{"pointer", 8, 6}, {"hand", 22, 6}, {"arrow", 8, 6}};
}  // namespace

CursorPtr Cursors::Make(const std::string& kind) {
    std::string file = AssetPath("art/ui/cursor_" + kind + ".svg");
    if (file.empty()) return nullptr;
    RWopsPtr rw(SDL_RWFromFile(file.c_str(), "rb"));
    if (!rw) return nullptr;
    SurfacePtr pic(IMG_LoadSizedSVG_RW(rw.get(), kSize, kSize));
    if (!pic) {
        LogOnce("cursor " + kind + " not drawn: " + IMG_GetError());
        return nullptr;
    }
    int hx = 0, hy = 0;
    for (const Hot& h : kHot)
        if (kind == h.kind) {
            // Scales the hot spot to the drawn size, rounding down: "hand" at 22, 6 becomes 16, 4.
            hx = h.x * kSize / 64;
            hy = h.y * kSize / 64;
        }
    return CursorPtr(SDL_CreateColorCursor(pic.get(), hx, hy));
}

void Cursors::Set(const std::string& kind) {
    if (kind == current_) return;
    current_ = kind;
    auto it = made_.find(kind);
    // A failed Make is stored as null too, so a missing picture is not tried again.
    if (it == made_.end()) it = made_.emplace(kind, Make(kind)).first;
    if (it->second) SDL_SetCursor(it->second.get());
    else SDL_SetCursor(SDL_GetDefaultCursor());
}

}  // namespace engine
