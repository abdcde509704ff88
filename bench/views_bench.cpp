// The real Game views drawn by the engine against a plain SDL replay of the same frame.
//
// The canonical walkthrough (as tools/walkthrough writes it) plays on the Game scene in this
// process without drawing; every view its `go` commands reach is, the first time, held still
// and measured:
//
//  - the engine: `Renderer::Draw` of the world in that view (walking the scene, world
//    matrices, culling, sorting, art cache look-ups, batching, presenting), with the renderer's
//    look around the view every 12th frame as in play;
//  - plain SDL: in a second window beside the first, one frame of the engine recorded
//    (`Renderer::RecordNextFrame`: every geometry call's texture, vertices, indices, blend
//    mode and clip rectangle) and replayed with SDL_RenderClear, SDL_RenderSetClipRect,
//    SDL_RenderGeometry and SDL_RenderPresent; its textures are pixel copies of the engine's
//    (read back through a render target), with the same blend and scale modes.
//
// The two alternate in rounds of N frames, the world does not step; each view's median round
// is reported, and overall the sum of the views' medians (every view drawn once) and the median
// of the views' ratios. A replayed frame is read back and compared with the engine's, so a
// replay that is not the same picture shows.
//
//     views_bench [--frames N] [--rounds R] [--only SLUG] [--look-around 0]
//
// (from the build folder, in a display two windows wide: docs/benchmarks.md). `--look-around 0`
// leaves out the renderer's look around the view, to see what it costs.
#include <SDL.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/SideBySide.h"
#include "engine/Files.h"
#include "engine/HeadlessPlatform.h"
#include "engine/Log.h"
#include "engine/SceneLoader.h"
#include "engine/Script.h"
#include "engine/World.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SvgCache.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr float kDt = 1.0f / 60;
constexpr int kPrewarmEvery = 12;  // the renderer's own cadence of looking around the view

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// CPU time of this thread (the one that draws), ms
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string Read(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The second window: the recorded frame, replayed with plain SDL calls.
struct Plain {
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    std::map<SDL_Texture*, SDL_Texture*> copies;  // engine texture -> this renderer's copy
    size_t bytes = 0;

    bool Open() {
        // beside the engine's window, not over it: a covered window would skip the X server's copy
        win = SDL_CreateWindow("plain SDL replay", kW, 0, kW, kH, 0);
        ren = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        return ren != nullptr;
    }

    // A pixel copy of an engine texture: drawn 1:1 into a target of the engine's renderer
    // with blending off, read back, uploaded here; its modes as the engine set them.
    SDL_Texture* Copy(SDL_Renderer* er, SDL_Texture* t) {
        int w = 0, h = 0;
        if (SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return nullptr;
        SDL_Texture* target = SDL_CreateTexture(er, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!target) return nullptr;
        SDL_BlendMode blend;
        SDL_ScaleMode scale;
        Uint8 cr, cg, cb, ca;
        SDL_GetTextureBlendMode(t, &blend);
        SDL_GetTextureScaleMode(t, &scale);
        SDL_GetTextureColorMod(t, &cr, &cg, &cb);
        SDL_GetTextureAlphaMod(t, &ca);
        std::vector<Uint32> px(size_t(w) * size_t(h));
        SDL_SetRenderTarget(er, target);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
        SDL_RenderCopy(er, t, nullptr, nullptr);
        bool ok = SDL_RenderReadPixels(er, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) == 0;
        SDL_SetRenderTarget(er, nullptr);
        SDL_SetTextureBlendMode(t, blend);
        SDL_SetTextureScaleMode(t, scale);
        SDL_SetTextureColorMod(t, cr, cg, cb);
        SDL_SetTextureAlphaMod(t, ca);
        SDL_DestroyTexture(target);
        if (!ok) return nullptr;
        SDL_Texture* c = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!c) return nullptr;
        SDL_UpdateTexture(c, nullptr, px.data(), w * 4);
        SDL_SetTextureBlendMode(c, blend);
        SDL_SetTextureScaleMode(c, scale);
        SDL_SetTextureColorMod(c, cr, cg, cb);
        SDL_SetTextureAlphaMod(c, ca);
        bytes += size_t(w) * size_t(h) * 4;
        return c;
    }

    bool CopyAll(SDL_Renderer* er, const std::vector<DrawCall>& calls) {
        Drop();
        for (const DrawCall& c : calls) {
            if (!c.texture || copies.count(c.texture)) continue;
            SDL_Texture* t = Copy(er, c.texture);
            if (!t) return false;
            copies[c.texture] = t;
        }
        return true;
    }

    void Drop() {
        for (auto& [from, to] : copies) SDL_DestroyTexture(to);
        copies.clear();
        bytes = 0;
    }

    // one frame as the engine drew it: clear, then each call in its clip rectangle
    void Replay(const std::vector<DrawCall>& calls) {
        SDL_RenderSetClipRect(ren, nullptr);
        SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
        SDL_RenderClear(ren);
        SDL_Rect clip{-1, -1, -1, -1};
        for (const DrawCall& c : calls) {
            SDL_Rect want{c.clip[0], c.clip[1], c.clip[2], c.clip[3]};
            if (want.x != clip.x || want.y != clip.y || want.w != clip.w || want.h != clip.h) {
                clip = want;
                SDL_RenderSetClipRect(ren, clip.w > 0 ? &clip : nullptr);
            }
            SDL_Texture* t = nullptr;
            if (c.texture) t = copies[c.texture];
            else SDL_SetRenderDrawBlendMode(ren, SDL_BlendMode(c.blend));
            SDL_RenderGeometry(ren, t, reinterpret_cast<const SDL_Vertex*>(c.vertices.data()), int(c.vertices.size()),
                               c.indices.data(), int(c.indices.size()));
        }
        SDL_RenderSetClipRect(ren, nullptr);
    }

    double Frames(const std::vector<DrawCall>& calls, int frames) {
        double t0 = NowMs();
        for (int f = 0; f < frames; ++f) {
            SDL_PumpEvents();
            Replay(calls);
            SDL_RenderPresent(ren);
        }
        return (NowMs() - t0) / frames;
    }

    ~Plain() {
        Drop();
        if (ren) SDL_DestroyRenderer(ren);
        if (win) SDL_DestroyWindow(win);
    }
};

struct Result {
    std::string view;
    size_t calls = 0, textures = 0;
    double mb = 0, engine = 0, plain = 0, medianRatio = 0, differing = 0;
    double engineCpu = 0, plainCpu = 0;  // the drawing thread's CPU a frame, ms
    uint64_t made = 0, evicted = 0;      // art rasterised and evicted while measured
};

class Bench {
public:
    Bench(World& w, Renderer& r, Plain& p, int frames, int rounds, std::string only)
        : w_(w), r_(r), p_(p), frames_(frames), rounds_(rounds), only_(std::move(only)) {}

    // the gallery's picture of a view: measure it instead
    bool Shot(const std::string& file) {
        fs::path f(file);
        if (f.parent_path().filename() != "views") return true;  // a step's end picture
        std::string view = f.stem().string();
        if (!only_.empty() && view != only_) return true;
        Measure(view);
        return true;
    }

    const std::vector<Result>& results() const { return results_; }

private:
    double EngineFrames(int frames) {
        double t0 = NowMs();
        for (int f = 0; f < frames; ++f) {
            SDL_PumpEvents();
            if (++drawn_ % kPrewarmEvery == 0 && lookAround_) r_.Prewarm(w_);
            r_.Draw(w_);
        }
        return (NowMs() - t0) / frames;
    }

    // the share of pixels that differ by more than 2 in a channel between the two frames
    double Differing(const std::vector<DrawCall>& calls) {
        std::vector<uint8_t> a;
        int aw = 0, ah = 0;
        if (!r_.ReadFrame(a, aw, ah)) return -1;
        p_.Replay(calls);
        std::vector<uint8_t> b(size_t(kW) * kH * 4);
        if (SDL_RenderReadPixels(p_.ren, nullptr, SDL_PIXELFORMAT_RGBA32, b.data(), kW * 4) != 0 || aw != kW || ah != kH)
            return -1;
        SDL_RenderPresent(p_.ren);
        size_t off = 0;
        for (size_t i = 0; i < b.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[i + size_t(c)]) - int(b[i + size_t(c)])) > 2) {
                    ++off;
                    break;
                }
        return double(off) / double(size_t(kW) * kH);
    }

    void Measure(const std::string& view) {
        // the renderer's own look around falls on frames that are multiples of 12; this
        // benchmark does it itself at that cadence, so the world is not left on such a frame
        if (w_.frame() % kPrewarmEvery == 0) {
            RawInput none;
            none.ApplyTo(w_.input());
            w_.Step(kDt);
        }
        // the view's art made at its exact sizes, as a player who stays there sees it
        uint64_t before = ~uint64_t(0);
        for (int i = 0; i < 30 && r_.svgCache().stats().rasterised != before; ++i) {
            before = r_.svgCache().stats().rasterised;
            r_.Draw(w_);
            r_.svgCache().WaitIdle();
            r_.Draw(w_);
        }
        std::vector<DrawCall> calls;
        r_.RecordNextFrame(&calls);
        r_.Draw(w_);
        Result res;
        res.view = view;
        res.calls = calls.size();
        if (!p_.CopyAll(SDL_GetRenderer(r_.window()), calls)) {
            std::printf("%-34s the textures could not be copied: %s\n", view.c_str(), SDL_GetError());
            return;
        }
        res.textures = p_.copies.size();
        res.mb = double(p_.bytes) / 1048576.0;
        res.differing = Differing(calls);
        EngineFrames(10);
        p_.Frames(calls, 10);
        std::vector<double> eng, pl, ratios;
        const SvgCache::Stats art0 = r_.svgCache().stats();
        double ecpu = 0, pcpu = 0;
        for (int i = 0; i < rounds_; ++i) {
            double c0 = ThreadMs();
            eng.push_back(EngineFrames(frames_));
            double c1 = ThreadMs();
            pl.push_back(p_.Frames(calls, frames_));
            pcpu += ThreadMs() - c1;
            ecpu += c1 - c0;
            ratios.push_back(eng.back() / pl.back());
        }
        res.engineCpu = ecpu / (rounds_ * frames_);
        res.plainCpu = pcpu / (rounds_ * frames_);
        res.made = r_.svgCache().stats().rasterised - art0.rasterised;
        res.evicted = r_.svgCache().stats().evicted - art0.evicted;
        if (r_.stats().batches != int(calls.size()))
            std::printf("%-34s note: the engine's frame changed while measured (%d calls, %zu recorded)\n",
                        view.c_str(), r_.stats().batches, calls.size());
        res.engine = Median(eng);
        res.plain = Median(pl);
        res.medianRatio = Median(ratios);
        std::printf("%-34s %4zu calls %3zu textures %6.1f MB  engine %6.2f ms  plain %6.2f ms  ratio %.3f "
                    "(rounds %.3f)  differing %.4f%%  drawing thread's CPU %.2f / %.2f ms  art made %llu, evicted %llu\n",
                    view.c_str(), res.calls, res.textures, res.mb, res.engine, res.plain, res.engine / res.plain,
                    res.medianRatio, res.differing * 100, res.engineCpu, res.plainCpu, (unsigned long long)res.made,
                    (unsigned long long)res.evicted);
        std::fflush(stdout);
        results_.push_back(res);
        p_.Drop();
    }

    World& w_;
    Renderer& r_;
    Plain& p_;
    int frames_, rounds_;
    std::string only_;
    uint64_t drawn_ = 1;
public:
    bool lookAround_ = true;
    std::vector<Result> results_;
};

}  // namespace

int main(int argc, char** argv) {
    int frames = 30, rounds = 5;
    std::string only;
    bool lookAround = true;
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--rounds")) rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--only")) only = argv[++i];
        else if (!std::strcmp(argv[i], "--look-around")) lookAround = std::atoi(argv[++i]) != 0;
    }
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path tmp = fs::temp_directory_path() / ("porcelain-views-bench-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp / "data");
    struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{tmp};  // on every way out

    // the canonical script, written by the player, with the gallery's look at every view
    std::string cmd = "'" + (here / "walkthrough").string() + "' --canonical --quiet --keep --out '" +
                      (tmp / "runs").string() + "' > '" + (tmp / "canonical.txt").string() + "' 2>&1";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "the canonical walkthrough failed:\n%s", Read(tmp / "canonical.txt").c_str());
        return 1;
    }
    std::string text = Read(tmp / "runs/canonical/session-1.script");
    size_t at = text.find("\n# ====");  // after the header lines
    if (at == std::string::npos) at = 0;
    text.insert(at + 1, "gallery " + QuoteScriptWord((tmp / "views").string()) + "\n");
    Script script;
    std::string error;
    if (!ParseScript(text, "canonical.script", script, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "no display (run under xvfb-run): %s\n", SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        auto r = Renderer::CreateWindowed("engine", kW, kH, false);
        Plain plain;
        if (!r || !plain.Open()) {
            std::fprintf(stderr, "no windows: %s\n", SDL_GetError());
            return 1;
        }
        bench::PlaceEngineWindow(r->window(), kW, kH);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(r->window()), &info);
        std::printf("renderer: %s, %d x %d, rounds of %d frames, %d rounds a side\n", info.name, r->width(), r->height(),
                    frames, rounds);

        SetDataDir((tmp / "data").string());
        SetLogToStderr(false);
        // the game may quit; its resolution and links do nothing here
        struct BenchPlatform : HeadlessPlatform {
            void SetResolution(int, int, bool) override {}
            bool OpenUrl(const std::string&) override { return false; }
        } platform;
        World w;
        w.makeCurrent();
        w.Seed(1);
        InstallSceneLoader(w);
        w.setScreenSize(kW, kH);
        w.setPlatform(&platform);
        if (!w.LoadSceneNow("Game")) {
            std::fprintf(stderr, "the Game scene did not load\n");
            return 1;
        }
        Bench bench(w, *r, plain, frames, rounds, only);
        bench.lookAround_ = lookAround;
        RawInput raw;
        ScriptPlayer player(w, script, raw,
                            ScriptPlayer::Hooks{[](const std::string&) { return true; },
                                                [&bench](const std::string& f) { return bench.Shot(f); }});
        while (!player.finished() && !platform.quitting()) {
            if (!player.BeforeFrame()) {
                std::fprintf(stderr, "the walkthrough failed: %s\n", player.error().c_str());
                code = 1;
                break;
            }
            if (player.finished()) break;
            raw.ApplyTo(w.input());
            w.Step(player.frameDt() ? *player.frameDt() : kDt);
        }

        const auto& res = bench.results();
        double e = 0, p = 0;
        std::vector<double> ratios;
        for (const Result& x : res) {
            e += x.engine;
            p += x.plain;
            ratios.push_back(x.engine / x.plain);
        }
        if (!res.empty()) {
            auto [lo, hi] = std::minmax_element(ratios.begin(), ratios.end());
            std::printf("%zu views: every view drawn once, engine %.1f ms, plain SDL %.1f ms, ratio %.3f; median of the "
                        "views' ratios %.3f (%.3f to %.3f)\n",
                        res.size(), e, p, e / p, Median(ratios), *lo, *hi);
        }
    }
    SDL_Quit();
    return code;
}
