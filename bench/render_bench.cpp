// Drawing benchmarks, run in a window (under Xvfb: see docs/benchmarks.md):
//
//  1. Frame cost of 300 tinted, turning sprites over a full-screen background at 1920 x 1080
//     through the engine's renderer, side by side in the same run with a plain SDL program
//     that draws the same quads with SDL_RenderGeometry (one call a quad, textures made once).
//  2. Time from process start to the first presented frame: this program starts itself again
//     with --first-frame, which opens a window, loads a small scene (a background, a few
//     sprites, texts in Latin, Korean, Japanese and Thai) and reports the moment its first
//     frame was presented; the parent measures from just before it started the child.
//
//     render_bench [--frames N] [--rounds R] [--scene NAME]
//
// With --scene NAME the start-up figure is also taken for `porcelain --scene NAME --frames 1`:
// to the first present (the renderer writes its moment to the file PORCELAIN_FIRST_FRAME_STAMP
// names) and to its exit.
#include <SDL.h>
#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/Files.h"
#include "engine/World.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SvgCache.h"

extern char** environ;
using namespace engine;

namespace {

constexpr int kW = 1920, kH = 1080, kSprites = 300;
constexpr float kPpu = float(kW) / kScreenWidth;  // pixels per world unit

std::string ExeDir() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    std::string p(buf, size_t(n));
    return p.substr(0, p.rfind('/'));
}

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct SpriteSpec {
    float x, y, scale, angle, speed;
    Color tint;
};

std::vector<SpriteSpec> Specs() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<SpriteSpec> v;
    for (int i = 0; i < kSprites; ++i)
        v.push_back({(u(rng) - 0.5f) * 3600, (u(rng) - 0.5f) * 2000, 0.3f + 0.4f * u(rng), u(rng) * 360,
                     30 + 90 * u(rng), {0.4f + 0.6f * u(rng), 0.4f + 0.6f * u(rng), 0.4f + 0.6f * u(rng), 0.7f + 0.3f * u(rng)}});
    return v;
}

// The engine: a world with a camera, the restroom background and 300 sprites turning.
double EngineFrames(Renderer& r, World& w, std::vector<ObjRef>& objs, const std::vector<SpriteSpec>& specs, int frames,
                    int& frameNo) {
    double t0 = NowMs();
    for (int f = 0; f < frames; ++f, ++frameNo) {
        SDL_PumpEvents();
        for (size_t i = 0; i < objs.size(); ++i)
            w.Get(objs[i])->setLocalEulerAngles({0, 0, specs[i].angle + specs[i].speed * float(frameNo) / 60.0f});
        r.Draw(w);
    }
    return (NowMs() - t0) / frames;
}

// The plain program: the same textures and quads, straight through SDL.
struct Plain {
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    SDL_Texture *bg = nullptr, *star = nullptr;
    float bgW = 0, bgH = 0, starW = 0, starH = 0;  // SVG units

    SDL_Texture* Load(const std::string& pic, float ppu, float& w, float& h) {
        std::string text;
        SvgBox box;
        if (!ReadAllText(AssetPath("art/" + pic + ".svg"), text) || !ParseSvgBox(text, box)) {
            std::fprintf(stderr, "render_bench: no picture art/%s.svg in the assets\n", pic.c_str());
            std::exit(1);
        }
        w = box.w;
        h = box.h;
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, int(std::lround(box.w * ppu)), int(std::lround(box.h * ppu)));
        SDL_RWclose(rw);
        SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_FreeSurface(s);
        return t;
    }

    bool Open(float starPpu) {
        // beside the engine's window, not over it: a covered window would skip the X server's copy
        win = SDL_CreateWindow("plain", kW, 0, kW, kH, 0);
        ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!ren) return false;
        bg = Load("restroom/background", kPpu, bgW, bgH);
        star = Load("demo/star", starPpu, starW, starH);
        return bg && star;
    }

    void Quad(SDL_Texture* t, float cx, float cy, float hw, float hh, float deg, SDL_Color c) {
        float a = deg * 3.14159265f / 180.0f, cs = std::cos(a), sn = std::sin(a);
        const float lx[4] = {-hw, hw, hw, -hw}, ly[4] = {hh, hh, -hh, -hh};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            float wx = cx + lx[i] * cs - ly[i] * sn, wy = cy + lx[i] * sn + ly[i] * cs;
            v[i] = {{float(kW) / 2 + wx * kPpu, float(kH) / 2 - wy * kPpu}, c, uv[i]};
        }
        static const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(ren, t, v, 4, idx, 6);
    }

    double Frames(const std::vector<SpriteSpec>& specs, int frames, int& frameNo) {
        double t0 = NowMs();
        for (int f = 0; f < frames; ++f, ++frameNo) {
            SDL_PumpEvents();
            SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
            SDL_RenderClear(ren);
            Quad(bg, 1869, 0, bgW / 2, bgH / 2, 0, {255, 255, 255, 255});
            for (const SpriteSpec& s : specs) {
                auto ch = [](float v) { return Uint8(std::lround(v * 255)); };
                Quad(star, s.x, s.y, starW / 2 * s.scale, starH / 2 * s.scale, s.angle + s.speed * float(frameNo) / 60.0f,
                     {ch(s.tint.r), ch(s.tint.g), ch(s.tint.b), ch(s.tint.a)});
            }
            SDL_RenderPresent(ren);
        }
        return (NowMs() - t0) / frames;
    }

    ~Plain() {
        if (star) SDL_DestroyTexture(star);
        if (bg) SDL_DestroyTexture(bg);
        if (ren) SDL_DestroyRenderer(ren);
        if (win) SDL_DestroyWindow(win);
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

int FrameCost(int frames, int rounds) {
    World w;
    w.makeCurrent();
    ObjRef cam = w.CreateObject("Camera");
    w.Get(cam)->camera = CameraPart{};
    ObjRef bg = w.CreateObject("background");
    w.Get(bg)->sprite = Sprite{"restroom/background", {1, 1, 1, 1}, 0, true};
    w.Get(bg)->setLocalPosition({1869, 0, 0});  // the panorama starts at x -1920
    auto specs = Specs();
    std::vector<ObjRef> objs;
    for (int i = 0; i < kSprites; ++i) {
        ObjRef o = w.CreateObject("s" + std::to_string(i));
        GameObject* g = w.Get(o);
        g->sprite = Sprite{"demo/star", specs[size_t(i)].tint, 1, true};
        g->setLocalPosition({specs[size_t(i)].x, specs[size_t(i)].y, 0});
        g->setLocalScale({specs[size_t(i)].scale, specs[size_t(i)].scale, 1});
        objs.push_back(o);
    }
    auto r = Renderer::CreateWindowed("engine", kW, kH, false);
    if (!r) {
        std::fprintf(stderr, "no window (run under xvfb-run)\n");
        return 1;
    }
    bench::PlaceEngineWindow(r->window(), kW, kH);
    SDL_RendererInfo info{};
    SDL_Renderer* er = SDL_GetRenderer(r->window());
    SDL_GetRendererInfo(er, &info);
    std::printf("renderer: %s, output %d x %d\n", info.name, r->width(), r->height());

    // the engine rasterises each star at its own size step; the plain program at one size
    Plain plain;
    if (!plain.Open(0.5f * kPpu)) {
        std::fprintf(stderr, "plain renderer not opened: %s\n", SDL_GetError());
        return 1;
    }
    int ef = 0, pf = 0;
    EngineFrames(*r, w, objs, specs, 30, ef);  // warm up: art made, caches full
    r->svgCache().WaitIdle();
    EngineFrames(*r, w, objs, specs, 10, ef);
    plain.Frames(specs, 30, pf);
    std::vector<double> eng, pl;
    for (int i = 0; i < rounds; ++i) {
        eng.push_back(EngineFrames(*r, w, objs, specs, frames, ef));
        pl.push_back(plain.Frames(specs, frames, pf));
        std::printf("round %d: engine %.2f ms/frame, plain SDL %.2f ms/frame\n", i + 1, eng.back(), pl.back());
    }
    double e = Median(eng), p = Median(pl);
    std::vector<double> ratios;
    for (size_t i = 0; i < eng.size(); ++i) ratios.push_back(eng[i] / pl[i]);
    std::printf("frame cost (median of %d rounds of %d frames): engine %.2f ms, plain SDL %.2f ms, ratio %.3f; "
                "median of the rounds' ratios %.3f\n",
                rounds, frames, e, p, e / p, Median(ratios));
    std::printf("engine: %d sprites drawn in %d geometry calls; art textures %zu (%.1f MB)\n", r->stats().sprites,
                r->stats().batches, r->svgCache().stats().textures, double(r->svgCache().stats().bytes) / 1048576.0);
    return 0;
}

// The child of the start-up measurement: a window, a small scene, the first frame.
int FirstFrame() {
    double t0 = NowMs();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    World w;
    w.makeCurrent();
    w.Get(w.CreateObject("Camera"))->camera = CameraPart{};
    ObjRef bg = w.CreateObject("backdrop");
    w.Get(bg)->sprite = Sprite{"demo/backdrop", {1, 1, 1, 1}, 0, true};
    const char* pics[] = {"demo/star", "demo/tile", "demo/button", "demo/track", "demo/knob", "items/cheese"};
    for (int i = 0; i < 6; ++i) {
        ObjRef o = w.CreateObject(pics[i]);
        w.Get(o)->sprite = Sprite{pics[i], {1, 1, 1, 1}, 1 + i, true};
        w.Get(o)->setLocalPosition({-1500.0f + 600 * float(i), 600, 0});
    }
    const char* texts[][2] = {{"en", "Porcelain"}, {"ko", "안녕하세요"}, {"ja", "こんにちは"}, {"th", "สวัสดี"}};
    for (int i = 0; i < 4; ++i) {
        ObjRef o = w.CreateObject("text");
        TextElement t;
        t.text = texts[i][1];
        t.lang = texts[i][0];
        t.fontSize = 90;
        w.Get(o)->text = t;
        w.Get(o)->setLocalPosition({0, -200.0f * float(i), 0});
    }
    auto r = Renderer::CreateWindowed("first frame", kW, kH, false);
    if (!r) return 1;
    double t1 = NowMs();
    r->Draw(w);
    double t2 = NowMs();
    // the moment, on the clock every process shares, and the parts inside this process
    std::printf("%.3f %.3f %.3f\n", t2, t1 - t0, t2 - t1);
    std::fflush(stdout);
    return 0;
}

// Starts a program and returns the milliseconds from just before the start to the moment it
// prints (or, with toExit, to its exit); also gives back what it printed.
double Spawn(std::vector<std::string> args, bool toExit, std::string& out) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, pipefd[1], 1);
    posix_spawn_file_actions_addclose(&fa, pipefd[0]);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    double t0 = NowMs();
    if (posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ) != 0) return -1;
    close(pipefd[1]);
    char buf[512];
    ssize_t n;
    out.clear();
    while ((n = read(pipefd[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    double t1 = NowMs();
    posix_spawn_file_actions_destroy(&fa);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    if (toExit) return t1 - t0;
    return std::atof(out.c_str()) - t0;
}

void StartUp(const char* self, const std::string& scene) {
    std::vector<double> total, inside, draw;
    for (int i = 0; i < 7; ++i) {
        std::string out;
        double ms = Spawn({self, "--first-frame"}, false, out);
        if (ms < 0) {
            std::printf("start-up: the child failed\n");
            return;
        }
        double a = 0, b = 0, c = 0;
        std::sscanf(out.c_str(), "%lf %lf %lf", &a, &b, &c);
        total.push_back(ms);
        inside.push_back(b);
        draw.push_back(c);
    }
    std::printf("start-up to the first presented frame (median of 7): %.1f ms "
                "(of which SDL start, window and renderer %.1f ms, first frame %.1f ms)\n",
                Median(total), Median(inside), Median(draw));
    if (!scene.empty()) {
        std::string exe = ExeDir() + "/porcelain";
        std::vector<double> t, first;
        std::string stamp = "/tmp/porcelain-first-frame-" + std::to_string(getpid());
        setenv("PORCELAIN_FIRST_FRAME_STAMP", stamp.c_str(), 1);
        for (int i = 0; i < 5; ++i) {
            std::string out;
            std::remove(stamp.c_str());
            double t0 = NowMs();
            double ms = Spawn({exe, "--scene", scene, "--frames", "1"}, true, out);
            if (ms < 0) {
                std::printf("porcelain --scene %s --frames 1 failed\n", scene.c_str());
                return;
            }
            t.push_back(ms);
            std::string text;
            if (ReadAllText(stamp, text)) first.push_back(std::atof(text.c_str()) - t0);
        }
        std::remove(stamp.c_str());
        unsetenv("PORCELAIN_FIRST_FRAME_STAMP");
        std::printf("porcelain --scene %s --frames 1 (median of 5): first frame presented %.1f ms after start, "
                    "exit %.1f ms\n",
                    scene.c_str(), Median(first), Median(t));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // the assets are found as the game finds them (the source tree's, then the build's), from any build folder
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    int frames = 120, rounds = 5;
    std::string scene;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--first-frame")) return FirstFrame();
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) frames = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--scene") && i + 1 < argc) scene = argv[++i];
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display (run under xvfb-run): %s\n", SDL_GetError());
        return 1;
    }
    int rc = FrameCost(frames, rounds);
    SDL_Quit();
    StartUp(argv[0], scene);
    return rc;
}
