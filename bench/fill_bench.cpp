// What a full-screen layer costs the GL renderer to fill, by the way it is drawn: a plain SDL
// program (no engine) that draws one 1920 x 1080 picture over and over into a window, scaled or
// texel for pixel, filtered or sampled, blended or copied, and a flat translucent cover, and
// prints the time a frame for each (a clear and a present included, and alone for reference).
// On Mesa's software GL that is where a frame's time goes; see docs/benchmarks.md.
//
//     xvfb-run -a -s "-screen 0 1920x1080x24" taskset -c 0,1 build/test/fill_bench [--frames 60]
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

SDL_Texture* Picture(SDL_Renderer* r, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = 0xff000000u | Uint32(x * 7 + y * 13);
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 60;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--frames") frames = std::max(1, std::atoi(argv[i + 1]));
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* w = SDL_CreateWindow("fill_bench", 0, 0, 1920, 1080, SDL_WINDOW_OPENGL);
    SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
        std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Texture* scaled = Picture(r, 2100, 1200);  // drawn 0.91 times its size, as a step of the art cache may be
    SDL_Texture* exact = Picture(r, 1920, 1080);   // texel for pixel
    struct Mode {
        const char* name;
        SDL_Texture* tex;  // nullptr: a flat black cover at half alpha
        SDL_BlendMode blend;
        SDL_ScaleMode scale;
        int layers;
    };
    const Mode modes[] = {
        {"clear and present only", exact, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, 0},
        {"scaled, filtered, blended", scaled, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, 1},
        {"scaled, filtered, copied", scaled, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, 1},
        {"texel for pixel, filtered, blended", exact, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, 1},
        {"texel for pixel, filtered, copied", exact, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, 1},
        {"texel for pixel, sampled, copied", exact, SDL_BLENDMODE_NONE, SDL_ScaleModeNearest, 1},
        {"flat black cover, blended", nullptr, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, 1},
        {"three layers, scaled, blended", scaled, SDL_BLENDMODE_BLEND, SDL_ScaleModeLinear, 3},
        {"three layers, scaled, copied", scaled, SDL_BLENDMODE_NONE, SDL_ScaleModeLinear, 3},
    };
    for (int round = 0; round < 2; ++round)  // the first round warms up (shaders compiled)
        for (const Mode& m : modes) {
            if (m.tex) {
                SDL_SetTextureBlendMode(m.tex, m.blend);
                SDL_SetTextureScaleMode(m.tex, m.scale);
            }
            auto t0 = std::chrono::steady_clock::now();
            for (int f = 0; f < frames; ++f) {
                SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
                SDL_RenderClear(r);
                const SDL_Rect dst{0, 0, 1920, 1080};
                for (int k = 0; k < m.layers; ++k) {
                    if (m.tex) {
                        SDL_RenderCopy(r, m.tex, nullptr, &dst);
                    } else {
                        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                        SDL_SetRenderDrawColor(r, 0, 0, 0, 128);
                        SDL_RenderFillRect(r, &dst);
                    }
                }
                SDL_RenderPresent(r);
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / frames;
            if (round == 1) std::printf("%-36s %6.2f ms a frame\n", m.name, ms);
        }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
