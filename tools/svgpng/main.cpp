// svgpng: rasterises an SVG picture to a square PNG with the same SVG loader the game uses.
//
//   svgpng IN.svg OUT.png SIZE
//
// The build makes the installed application icons with it.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: svgpng IN.svg OUT.png SIZE\n");
        return 2;
    }
    int size = std::atoi(argv[3]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "svgpng: SIZE must be 1 to 4096, not %s\n", argv[3]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) {
        std::fprintf(stderr, "svgpng: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, size, size);
    SDL_RWclose(rw);
    if (!s) {
        std::fprintf(stderr, "svgpng: %s is not a picture the loader can draw: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    int rc = IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
    if (rc) std::fprintf(stderr, "svgpng: cannot write %s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(s);
    return rc;
}
