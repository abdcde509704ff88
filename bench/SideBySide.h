// The two windows of a drawing benchmark stand side by side: the engine's at the left edge, the
// plain program's beside it. Stacked, the covered window would skip the X server's copy and
// look cheaper than it is.
#pragma once
#include <SDL.h>

#include <cstdio>

namespace bench {

// Puts the engine's window at the left edge; warns when the display is too narrow for both.
inline void PlaceEngineWindow(SDL_Window* engine, int width, int height) {
    SDL_SetWindowPosition(engine, 0, 0);
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    if (display.w < 2 * width)
        std::fprintf(stderr, "warning: the display is %d pixels wide; the two windows overlap (use -screen 0 %dx%dx24)\n",
                     display.w, 2 * width, height);
}

}  // namespace bench
