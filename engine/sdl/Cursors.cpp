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

Cursors::~Cursors() {
    for (auto& [k, c] : made_)
        if (c) SDL_FreeCursor(c);
}

SDL_Cursor* Cursors::Make(const std::string& kind) {
    std::string file = AssetPath("art/ui/cursor_" + kind + ".svg");
    if (file.empty()) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* pic = IMG_LoadSizedSVG_RW(rw, kSize, kSize);
    SDL_RWclose(rw);
    if (!pic) {
        LogOnce("cursor " + kind + " not drawn: " + IMG_GetError());
        return nullptr;
    }
    int hx = 0, hy = 0;
    for (const Hot& h : kHot)
        if (kind == h.kind) {
            hx = h.x * kSize / 64;
            hy = h.y * kSize / 64;
        }
    SDL_Cursor* c = SDL_CreateColorCursor(pic, hx, hy);
    SDL_FreeSurface(pic);
    return c;
}

void Cursors::Set(const std::string& kind) {
    if (kind == current_) return;
    current_ = kind;
    auto it = made_.find(kind);
    if (it == made_.end()) it = made_.emplace(kind, Make(kind)).first;
    if (it->second) SDL_SetCursor(it->second);
    else SDL_SetCursor(SDL_GetDefaultCursor());
}

}  // namespace engine
