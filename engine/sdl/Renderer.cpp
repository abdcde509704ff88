#include "engine/sdl/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include <dlfcn.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <unistd.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/sdl/Handles.h"
#include "engine/sdl/SvgCache.h"
#include "engine/sdl/TextCache.h"

namespace engine {

namespace {

// Whether an X11 display has a window manager that follows the EWMH (it names its check
// window on the root). Without one, SDL's full-screen request waits 100 ms for a state change
// nobody makes, on the way in and again when the window closes; the window covering the
// display is then all full screen is. Other video drivers: assumed to have one.
bool HaveWindowManager() {
#if defined(__linux__)
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string(driver) != "x11") return true;
    static int known = -1;
    if (known >= 0) return known == 1;
    known = 1;
    void* x = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!x) return true;
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    using Atom = unsigned long (*)(void*, const char*, int);
    using Root = unsigned long (*)(void*);
    using Prop = int (*)(void*, unsigned long, unsigned long, long, long, int, unsigned long, unsigned long*, int*,
                         unsigned long*, unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    auto open = reinterpret_cast<Open>(dlsym(x, "XOpenDisplay"));
    auto close = reinterpret_cast<Close>(dlsym(x, "XCloseDisplay"));
    auto atom = reinterpret_cast<Atom>(dlsym(x, "XInternAtom"));
    auto root = reinterpret_cast<Root>(dlsym(x, "XDefaultRootWindow"));
    auto prop = reinterpret_cast<Prop>(dlsym(x, "XGetWindowProperty"));
    auto xfree = reinterpret_cast<Free>(dlsym(x, "XFree"));
    if (open && close && atom && root && prop && xfree) {
        if (void* d = open(nullptr)) {
            unsigned long check = atom(d, "_NET_SUPPORTING_WM_CHECK", 1);
            bool wm = false;
            if (check) {
                unsigned long type = 0, n = 0, after = 0;
                int format = 0;
                unsigned char* data = nullptr;
                const unsigned long kWindowType = 33;  // XA_WINDOW
                if (prop(d, root(d), check, 0, 1, 0, kWindowType, &type, &format, &n, &after, &data) == 0 && data) {
                    wm = n > 0;
                    xfree(data);
                }
            }
            known = wm ? 1 : 0;
            close(d);
        }
    }
    dlclose(x);
    return known == 1;
#else
    return true;
#endif
}

Uint8 Channel(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float ColumnLength(const Mat4& m, int c) {
    return std::sqrt(m.m[c * 4] * m.m[c * 4] + m.m[c * 4 + 1] * m.m[c * 4 + 1] + m.m[c * 4 + 2] * m.m[c * 4 + 2]);
}

// One sprite or text to draw this frame.
struct Item {
    int order;
    float z;
    uint32_t seq;        // scene order
    GameObject* obj;
    bool isText;
    Mat4 m;              // world matrix
    SDL_FPoint p[4];     // sprite corners on screen: top-left, top-right, bottom-right, bottom-left
    float ppu;           // sprite: screen pixels per SVG unit (its longer side)
    SDL_Rect clip{};     // where it may draw: the viewport, or less under an object that clips
    int aspect = 0;      // sprite: how squashed (SvgCache::AspectFor)
    // sprite, once its texture is known: what to draw
    bool resolved = false;
    bool opaque = false;        // no pixel of it lets anything under it through
    SDL_Texture* tex = nullptr;  // nullptr: a filled quad of one colour (or nothing, if !drawable)
    bool drawable = false;
    SDL_FPoint q[4]{};          // the quad drawn (the texture's part of the picture)
    SDL_Color color{};
    float darken = 1;           // its colour times this: under a translucent black cover
};

// Whether a texture drawn on quad q is opaque in every pixel it shows inside the clip: over
// the texture's pixels under the clip (their bounding box).
bool OpaqueWhereShown(const SvgCache::Tex& t, const SDL_FPoint* q, const SDL_Rect& clip) {
    if (t.opaque) return true;
    if (!t.opacity || t.w <= 0 || t.h <= 0) return false;
    const SDL_FPoint ex{(q[1].x - q[0].x) / float(t.w), (q[1].y - q[0].y) / float(t.w)};
    const SDL_FPoint ey{(q[3].x - q[0].x) / float(t.h), (q[3].y - q[0].y) / float(t.h)};
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-12f) return false;
    float u0 = 1e30f, v0 = 1e30f, u1 = -1e30f, v1 = -1e30f;
    for (int c = 0; c < 4; ++c) {
        const float px = float(clip.x + ((c & 1) ? clip.w : 0)) - q[0].x, py = float(clip.y + ((c & 2) ? clip.h : 0)) - q[0].y;
        const float u = (px * ey.y - py * ey.x) / det, v = (ex.x * py - ex.y * px) / det;
        u0 = std::min(u0, u); u1 = std::max(u1, u);
        v0 = std::min(v0, v); v1 = std::max(v1, v);
    }
    // a pixel of margin: the filter reaches half a texel beyond what it shows
    return t.opacity->Over(std::floor(u0) - 1, std::floor(v0) - 1, std::ceil(u1) + 1, std::ceil(v1) + 1);
}

SDL_Color Darker(SDL_Color c, float keep) {
    if (keep >= 1.0f) return c;
    auto k = [&](Uint8 v) { return Uint8(std::lround(float(v) * keep)); };
    return {k(c.r), k(c.g), k(c.b), c.a};
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Whether the convex quad holds every corner of the rectangle (its edges may run along the
// rectangle's, but not a hundredth of a pixel inside it).
bool QuadCovers(const SDL_FPoint* q, const SDL_Rect& r) {
    auto cross = [](SDL_FPoint a, SDL_FPoint b, SDL_FPoint p) {
        return double(b.x - a.x) * double(p.y - a.y) - double(b.y - a.y) * double(p.x - a.x);
    };
    double area = 0;
    for (int i = 0; i < 4; ++i) area += double(q[i].x) * q[(i + 1) % 4].y - double(q[(i + 1) % 4].x) * q[i].y;
    if (std::fabs(area) < 1e-6) return false;
    const double sign = area > 0 ? 1 : -1;
    const SDL_FPoint corners[4] = {{float(r.x), float(r.y)}, {float(r.x + r.w), float(r.y)},
                                   {float(r.x + r.w), float(r.y + r.h)}, {float(r.x), float(r.y + r.h)}};
    for (const SDL_FPoint& c : corners)
        for (int i = 0; i < 4; ++i) {
            const SDL_FPoint a = q[i], b = q[(i + 1) % 4];
            const double len = std::hypot(double(b.x - a.x), double(b.y - a.y));
            if (sign * cross(a, b, c) < -0.01 * len) return false;
        }
    return true;
}

class SdlRenderer final : public Renderer {
public:
    SdlRenderer(WindowPtr win, RendererPtr ren, SurfacePtr target, const RenderOptions& o)
        : win_(std::move(win)), target_(std::move(target)), ren_(std::move(ren)), opt_(o) {
        makeCaches();
        if (win_) SDL_GetWindowSize(win_.get(), &windowedW_, &windowedH_);
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(ren_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        const char* log = std::getenv("PORCELAIN_FRAME_LOG");
        if (win_ && log && *log) {
            frameLog_ = log;
            statm_ = std::fopen("/proc/self/statm", "r");
            if (statm_) std::setvbuf(statm_, nullptr, _IONBF, 0);
            status_ = std::fopen("/proc/self/status", "r");
            frames_.reserve(1 << 16);
        }
    }
    ~SdlRenderer() override {
        if (frameLog_) writeFrameLog();
        if (statm_) std::fclose(statm_);
        if (status_) std::fclose(status_);
        // SDL_Quit before this destroys the window, its renderer and textures: then only
        // forget them
        bool gone = win_ && !SDL_WasInit(SDL_INIT_VIDEO);
        if (gone) {
            svg_->Forget();
            text_->Forget();
        }
        svg_.reset();
        text_.reset();
        if (gone) {
            (void)ren_.release();
            (void)target_.release();
            (void)win_.release();
        }
        // otherwise the renderer, its target and the window go in that order (members)
    }

    void Draw(World& world) override {
        auto t0 = std::chrono::steady_clock::now();
        render(world);
        SDL_RenderPresent(ren_.get());
        svg_->Release();
        rec_ = nullptr;  // one frame
        if (frameLog_) logFrame(t0);
        if (!presented_) {
            presented_ = true;
            StampFirstFrame();
        }
    }

    // For the window benchmark: with PORCELAIN_FRAME_LOG set, one line a presented frame goes
    // to that file when the renderer closes: the time since the last present and the time of
    // this Draw (ms), whether the camera moved since the last frame, the process's resident
    // memory (kB) after it, what the art and the text caches hold (kB), the sprites drawn, the
    // sprites and texts hidden under an opaque cover, and the pixels copied (opaque) and
    // blended, and of them those drawn texel for pixel, in screens, the pictures rasterised on
    // the main thread, the MB of finished pictures made textures in it, the process's
    // high-water mark of resident memory (kB) so far (the frame in which it last rose is where
    // the peak was), its resident memory by kind: anonymous (the heap, textures), pages of
    // files (the libraries), shared (the window's image shared with the X server), and the most
    // the art cache held in the frame with the pictures in flight (kB).
    struct FrameRecord {
        float interval, draw;
        bool moved;
        long rssKb, artKb, textKb;
        int drawn, hidden;
        float copied, blended, exact;  // screens of pixels (exact: of either, texel for pixel)
        int madeHere;                   // pictures rasterised on the main thread
        float uploadedMb;               // finished pictures made textures
        long hwmKb;                     // the high-water mark of resident memory so far
        long anonKb, fileKb, shmemKb;   // resident memory: anonymous, pages of files, shared
        long artHeldKb;                 // the most the art cache held in the frame, pictures in flight included
    };
    void logFrame(std::chrono::steady_clock::time_point t0) {
        auto now = std::chrono::steady_clock::now();
        float draw = std::chrono::duration<float, std::milli>(now - t0).count();
        float interval = presented_ ? std::chrono::duration<float, std::milli>(now - lastPresent_).count() : draw;
        lastPresent_ = now;
        long pages = 0, rss = 0;
        if (statm_ && std::fseek(statm_, 0, SEEK_SET) == 0 && std::fscanf(statm_, "%ld %ld", &pages, &rss) == 2)
            std::fflush(statm_);
        long hwm = 0, anon = 0, file = 0, shmem = 0;
        if (status_ && std::fseek(status_, 0, SEEK_SET) == 0) {
            char line[256];
            while (std::fgets(line, sizeof line, status_))
                if (std::sscanf(line, "VmHWM: %ld", &hwm) != 1 && std::sscanf(line, "RssAnon: %ld", &anon) != 1 &&
                    std::sscanf(line, "RssFile: %ld", &file) != 1 && std::sscanf(line, "RssShmem: %ld", &shmem) == 1)
                    break;
            std::fflush(status_);
        }
        const double screen = std::max(1.0, double(width()) * double(height()));
        frames_.push_back({interval, draw, camMoved_, rss * (sysconf(_SC_PAGESIZE) / 1024),
                           long(svg_->stats().bytes >> 10), long(text_->bytes() >> 10), stats_.sprites, stats_.hidden,
                           float(stats_.copiedPixels / screen), float(stats_.blendedPixels / screen),
                           float(stats_.exactPixels / screen), int(svg_->stats().madeHere - madeHere_),
                           float(double(svg_->stats().uploaded - uploaded_) / 1048576.0), hwm, anon, file, shmem,
                           long(svg_->stats().heldMost >> 10)});
        svg_->resetHeldMost();
        madeHere_ = svg_->stats().madeHere;
        uploaded_ = svg_->stats().uploaded;
    }
    void writeFrameLog() {
        if (FILE* f = std::fopen(frameLog_, "w")) {
            for (const FrameRecord& r : frames_)
                std::fprintf(f, "%.3f %.3f %d %ld %ld %ld %d %d %.3f %.3f %.3f %d %.2f %ld %ld %ld %ld %ld\n", r.interval, r.draw,
                             int(r.moved), r.rssKb, r.artKb, r.textKb, r.drawn, r.hidden, r.copied, r.blended, r.exact,
                             r.madeHere, r.uploadedMb, r.hwmKb, r.anonKb, r.fileKb, r.shmemKb, r.artHeldKb);
            std::fclose(f);
        }
    }

    // For the start-up benchmark: the moment of the first present (steady clock, ms) goes to
    // the file named by PORCELAIN_FIRST_FRAME_STAMP, when it is set.
    static void StampFirstFrame() {
        const char* path = std::getenv("PORCELAIN_FIRST_FRAME_STAMP");
        if (!path || !*path) return;
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
        if (FILE* f = std::fopen(path, "w")) {
            std::fprintf(f, "%.3f\n", ms);
            std::fclose(f);
        }
    }

    bool SaveScreenshot(const std::string& pngPath) override {
        std::vector<uint8_t> px;
        int w = 0, h = 0;
        if (!ReadFrame(px, w, h)) return false;
        SurfacePtr s(SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32));
        if (!s) return false;
        bool ok = IMG_SavePNG(s.get(), pngPath.c_str()) == 0;
        if (!ok) Log("screenshot not written to " + pngPath + ": " + IMG_GetError());
        return ok;
    }

    bool ReadFrame(std::vector<uint8_t>& rgba, int& w, int& h) override {
        w = width();
        h = height();
        if (w <= 0 || h <= 0) return false;
        // A window's back buffer is undefined after presenting: draw the last frame again.
        if (win_ && lastWorld_ && World::current() == lastWorld_) render(*lastWorld_);
        rgba.assign(size_t(w) * size_t(h) * 4, 0);
        SDL_RenderFlush(ren_.get());
        if (SDL_RenderReadPixels(ren_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) != 0) {
            Log(std::string("frame not read: ") + SDL_GetError());
            return false;
        }
        return true;
    }

    void SetResolution(int w, int h, bool fullScreen) override {
        w = std::max(1, w);
        h = std::max(1, h);
        if (!win_) {
            // headless: a new target of that size (the art is made again for it)
            svg_.reset();
            text_.reset();
            ren_.reset();
            target_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
            ren_.reset(SDL_CreateSoftwareRenderer(target_.get()));
            makeCaches();
            return;
        }
        windowedW_ = w;
        windowedH_ = h;
        if (fullScreen) {
            // the window first covers its display by itself: without a window manager the
            // full-screen request alone never resizes it, and SDL would draw a display-sized
            // picture into the smaller window
            SDL_Rect r;
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(win_.get())), &r) == 0) {
                SDL_SetWindowPosition(win_.get(), r.x, r.y);
                SDL_SetWindowSize(win_.get(), r.w, r.h);
            }
            covering_ = !HaveWindowManager();
            if (!covering_) SDL_SetWindowFullscreen(win_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            if (!covering_) SDL_SetWindowFullscreen(win_.get(), 0);
            covering_ = false;
            SDL_SetWindowSize(win_.get(), w, h);
            SDL_SetWindowPosition(win_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    void ToggleFullScreen() override {
        if (!win_) return;
        bool full = covering_ || (SDL_GetWindowFlags(win_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (!full) SDL_GetWindowSize(win_.get(), &windowedW_, &windowedH_);
        SetResolution(windowedW_, windowedH_, !full);
    }

    int width() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren_.get(), &w, &h);
        return w;
    }
    int height() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(ren_.get(), &w, &h);
        return h;
    }
    SDL_Window* window() const override { return win_.get(); }
    void SetLanguage(const std::string& code) override { lang_ = code; }

    // Art asked for ahead: every sprite on screen or within one screen of its edges, at
    // the size it has there; then the views the game says are one step away (World::
    // lookahead), nearest first, each at the size and the part it will show there, above the
    // opaque picture that will cover that view. At a scene's first frame and then every few
    // frames, so the art follows the player instead of the whole scene waiting in memory;
    // within the art budget (SvgCache::Prefetch), so the view on screen always comes first.
    void Prewarm(World& world) override {
        View v = view(world);
        const float w = v.x1 - v.x0, h = v.y1 - v.y0;
        if (w <= 0 || h <= 0) return;
        SDL_Rect near{int(v.x0 - w), int(v.y0 - h), int(3 * w), int(3 * h)};
        Mat4 identity;
        for (ObjRef r : world.Roots())
            if (GameObject* o = world.Get(r)) prewarmNear(world, o, identity, v, near);
        for (const LookaheadView& next : world.lookahead()) prewarmView(world, v, next);
    }

    const FrameStats& stats() const override { return stats_; }
    void RecordNextFrame(std::vector<DrawCall>* calls) override {
        rec_ = calls;
        if (rec_) rec_->clear();
    }
    SvgCache& svgCache() override { return *svg_; }
    TextCache& textCache() override { return *text_; }

private:
    struct View {
        float x0, y0, x1, y1;  // the viewport on screen, pixels from the top left
        float ppuX, ppuY;      // pixels per world unit
        Vec3 cam;
    };

    void makeCaches() {
        SvgCache::Options so;
        so.async = opt_.asyncArt;
        so.budgetBytes = opt_.artBudgetBytes;
        so.maxTextureSide = opt_.maxTextureSide;
        svg_ = std::make_unique<SvgCache>(ren_.get(), so);
        text_ = std::make_unique<TextCache>(ren_.get());
    }

    View view(World& world) const {
        int W = width(), H = height();
        GameObject* cam = world.Get(world.mainCamera());
        CameraPart vp = (cam && cam->camera) ? *cam->camera : CameraPart{};
        View v;
        v.cam = cam ? cam->position() : Vec3{};
        // viewport y counts from the bottom of the screen, as screen points do
        v.x0 = vp.viewportX * float(W);
        v.x1 = (vp.viewportX + vp.viewportW) * float(W);
        v.y0 = (1.0f - vp.viewportY - vp.viewportH) * float(H);
        v.y1 = (1.0f - vp.viewportY) * float(H);
        v.ppuX = (v.x1 - v.x0) / kScreenWidth;
        v.ppuY = (v.y1 - v.y0) / kScreenHeight;
        return v;
    }

    SDL_FPoint project(const View& v, Vec3 p) const {
        return {v.x0 + (p.x - v.cam.x + kScreenWidth * 0.5f) * v.ppuX,
                v.y0 + (v.cam.y + kScreenHeight * 0.5f - p.y) * v.ppuY};
    }

    bool offScreen(const SDL_FPoint* p, int n, const SDL_Rect& clip) const {
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (int i = 1; i < n; ++i) {
            minX = std::min(minX, p[i].x); maxX = std::max(maxX, p[i].x);
            minY = std::min(minY, p[i].y); maxY = std::max(maxY, p[i].y);
        }
        return maxX <= float(clip.x) || minX >= float(clip.x + clip.w) || maxY <= float(clip.y) ||
               minY >= float(clip.y + clip.h) || maxX - minX <= 0 || maxY - minY <= 0;
    }

    // switched-off sprites count too: near the view they are what appears next (a pickup, the
    // props of a close-up), at the size they would have now. One on screen is asked for as Get
    // would make it there (in part when that pays); one off screen whole, unless it is so big
    // that it would be made in part once it is on screen (its whole would never be drawn).
    void prewarmNear(World& world, GameObject* o, const Mat4& parent, const View& v, const SDL_Rect& near) {
        Mat4 m = parent * o->localMatrix();
        if (o->sprite && o->sprite->visible && !o->sprite->picture.empty()) {
            if (const SvgCache::Picture* pic = svg_->Find(o->sprite->picture)) {
                float hw = pic->box.w * 0.5f, hh = pic->box.h * 0.5f;
                SDL_FPoint p[4] = {project(v, m.Point({-hw, hh, 0})), project(v, m.Point({hw, hh, 0})),
                                   project(v, m.Point({hw, -hh, 0})), project(v, m.Point({-hw, -hh, 0}))};
                if (!offScreen(p, 4, near)) {
                    auto len = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
                    float px = len(p[0], p[1]) / pic->box.w, py = len(p[0], p[3]) / pic->box.h;
                    const float ppu = std::max(px, py);
                    const int aspect = SvgCache::AspectFor(px, py);
                    const SDL_Rect screen{int(std::lround(v.x0)), int(std::lround(v.y0)), int(std::lround(v.x1 - v.x0)),
                                          int(std::lround(v.y1 - v.y0))};
                    SvgBox vis;
                    if (aspect == 0 && !offScreen(p, 4, screen) && visibleArea(*pic, p, screen, vis))
                        svg_->PrefetchPart(o->sprite->picture, ppu, vis);
                    else if (aspect != 0 || !SvgCache::MayBeMadeInPart(*pic, ppu))
                        svg_->Prefetch(o->sprite->picture, ppu, aspect);
                }
            }
        }
        for (ObjRef c : o->children())
            if (GameObject* child = world.Get(c)) prewarmNear(world, child, m, v, near);
    }

    // One sprite of a view ahead: where it will be and how large.
    struct Ahead {
        GameObject* obj;
        int order;
        float z;
        uint32_t seq;
        SDL_FPoint p[4];
        float ppu;
        int aspect;
        bool shown;  // active there (active now, or switched on by the move)
    };

    void prewarmView(World& world, const View& now, const LookaheadView& next) {
        std::unordered_map<const GameObject*, const LookaheadView::Move*> moves;
        for (const LookaheadView::Move& m : next.moves)
            if (GameObject* o = world.Get(m.object)) moves[o] = &m;
        std::unordered_set<const GameObject*> shown;
        for (ObjRef r : next.shown)
            if (GameObject* o = world.Get(r)) shown.insert(o);
        View v = now;
        if (next.camera) {
            // the camera's world position with its local one (and its parents') as they will be
            if (GameObject* cam = world.Get(world.mainCamera())) {
                Vec3 p = *next.camera;
                for (GameObject* up = world.Get(cam->parent()); up; up = world.Get(up->parent())) p = localWith(up, moves).Point(p);
                v.cam = p;
            }
        }
        const SDL_Rect screen{int(std::lround(v.x0)), int(std::lround(v.y0)), int(std::lround(v.x1 - v.x0)),
                              int(std::lround(v.y1 - v.y0))};
        ahead_.clear();
        uint32_t seq = 0;
        Mat4 identity;
        for (ObjRef r : world.Roots())
            if (GameObject* o = world.Get(r)) collectAhead(world, o, identity, v, screen, moves, shown, true, seq);
        std::sort(ahead_.begin(), ahead_.end(), [](const Ahead& a, const Ahead& b) {
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;
            return a.seq < b.seq;
        });
        // what the topmost opaque picture over the whole view will hide is not made
        size_t first = 0;
        for (size_t i = ahead_.size(); i-- > 0;) {
            const Ahead& a = ahead_[i];
            if (a.shown && a.obj->sprite->tint.a >= 1.0f && svg_->KnownOpaque(a.obj->sprite->picture) &&
                QuadCovers(a.p, screen)) {
                first = i;
                break;
            }
        }
        for (size_t i = first; i < ahead_.size(); ++i) {
            const Ahead& a = ahead_[i];
            const std::string& picture = a.obj->sprite->picture;
            const SvgCache::Picture* pic = svg_->Find(picture);
            if (!pic) continue;
            if (a.aspect == 0) {
                SvgBox vis;
                if (visibleArea(*pic, a.p, screen, vis)) svg_->PrefetchPart(picture, a.ppu, vis);
            } else {
                svg_->Prefetch(picture, a.ppu, a.aspect);
            }
        }
    }

    static Mat4 localWith(const GameObject* o, const std::unordered_map<const GameObject*, const LookaheadView::Move*>& moves) {
        auto it = moves.find(o);
        if (it == moves.end()) return o->localMatrix();
        const LookaheadView::Move& m = *it->second;
        return Mat4::TRS(m.position.value_or(o->localPosition()), o->localRotation(), m.scale.value_or(o->localScale()));
    }

    void collectAhead(World& world, GameObject* o, const Mat4& parent, const View& v, const SDL_Rect& screen,
                      const std::unordered_map<const GameObject*, const LookaheadView::Move*>& moves,
                      const std::unordered_set<const GameObject*>& shown, bool activeAbove, uint32_t& seq) {
        const bool active = activeAbove && (o->activeSelf() || shown.count(o));
        Mat4 m = parent * localWith(o, moves);
        const uint32_t mine = seq++;
        if (o->sprite && o->sprite->visible && !o->sprite->picture.empty()) {
            if (const SvgCache::Picture* pic = svg_->Find(o->sprite->picture)) {
                Ahead a{o, o->sprite->order, m.m[14], mine, {}, 0, 0, active};
                float hw = pic->box.w * 0.5f, hh = pic->box.h * 0.5f;
                a.p[0] = project(v, m.Point({-hw, hh, 0}));
                a.p[1] = project(v, m.Point({hw, hh, 0}));
                a.p[2] = project(v, m.Point({hw, -hh, 0}));
                a.p[3] = project(v, m.Point({-hw, -hh, 0}));
                if (!offScreen(a.p, 4, screen)) {
                    auto len = [](SDL_FPoint p, SDL_FPoint q) { return std::hypot(p.x - q.x, p.y - q.y); };
                    float px = len(a.p[0], a.p[1]) / pic->box.w, py = len(a.p[0], a.p[3]) / pic->box.h;
                    a.ppu = std::max(px, py);
                    a.aspect = SvgCache::AspectFor(px, py);
                    ahead_.push_back(a);
                }
            }
        }
        for (ObjRef c : o->children())
            if (GameObject* child = world.Get(c)) collectAhead(world, child, m, v, screen, moves, shown, active, seq);
    }

    // The part of a picture with screen corners p that the rectangle shows, in the picture's
    // units from its viewBox's top left.
    static bool visibleArea(const SvgCache::Picture& pic, const SDL_FPoint* p, const SDL_Rect& r, SvgBox& out) {
        // p[0] is the top left (-w/2, h/2), p[1] the top right, p[3] the bottom left
        const SDL_FPoint ax{(p[1].x - p[0].x) / pic.box.w, (p[1].y - p[0].y) / pic.box.w};
        const SDL_FPoint ay{(p[3].x - p[0].x) / pic.box.h, (p[3].y - p[0].y) / pic.box.h};
        const float det = ax.x * ay.y - ax.y * ay.x;
        if (std::fabs(det) < 1e-12f) return false;
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (int c = 0; c < 4; ++c) {
            float qx = float(r.x + ((c & 1) ? r.w : 0)) - p[0].x;
            float qy = float(r.y + ((c & 2) ? r.h : 0)) - p[0].y;
            float sx = (qx * ay.y - qy * ay.x) / det, sy = (ax.x * qy - ax.y * qx) / det;
            minX = std::min(minX, sx); maxX = std::max(maxX, sx);
            minY = std::min(minY, sy); maxY = std::max(maxY, sy);
        }
        out = {minX, minY, maxX - minX, maxY - minY};
        return true;
    }

    void collect(World& world, GameObject* o, const Mat4& parent, const View& v, const SDL_Rect& outer) {
        if (!o->activeSelf()) return;
        Mat4 m = parent * o->localMatrix();
        // an object that clips keeps itself and everything under it inside its own box
        SDL_Rect clip = outer;
        if (o->clip) {
            const float hw = o->clip->x * 0.5f, hh = o->clip->y * 0.5f;
            SDL_FPoint c[4] = {project(v, m.Point({-hw, hh, 0})), project(v, m.Point({hw, hh, 0})),
                               project(v, m.Point({hw, -hh, 0})), project(v, m.Point({-hw, -hh, 0}))};
            float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
            for (auto& q : c) {
                x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
            }
            SDL_Rect box{int(std::lround(x0)), int(std::lround(y0)), int(std::lround(x1 - x0)), int(std::lround(y1 - y0))};
            if (!SDL_IntersectRect(&outer, &box, &clip)) return;
        }
        uint32_t seq = seq_++;
        if (o->sprite && o->sprite->visible && !o->sprite->picture.empty() && o->sprite->tint.a > 0) {
            if (const SvgCache::Picture* pic = svg_->Find(o->sprite->picture)) {
                Item it{o->sprite->order, m.m[14], seq, o, false, m, {}, 0, clip};
                float hw = pic->box.w * 0.5f, hh = pic->box.h * 0.5f;
                it.p[0] = project(v, m.Point({-hw, hh, 0}));
                it.p[1] = project(v, m.Point({hw, hh, 0}));
                it.p[2] = project(v, m.Point({hw, -hh, 0}));
                it.p[3] = project(v, m.Point({-hw, -hh, 0}));
                if (offScreen(it.p, 4, clip)) {
                    stats_.culled++;
                } else {
                    auto len = [](SDL_FPoint a, SDL_FPoint b) { return std::hypot(a.x - b.x, a.y - b.y); };
                    float px = len(it.p[0], it.p[1]) / pic->box.w, py = len(it.p[0], it.p[3]) / pic->box.h;
                    it.ppu = std::max(px, py);
                    it.aspect = SvgCache::AspectFor(px, py);
                    items_.push_back(it);
                }
            }
        }
        if (o->text && !o->text->text.empty() && o->text->color.a > 0) {
            const TextElement& t = *o->text;
            // the box, grown by a line above and below for text that overflows it
            float hw = t.box.x * 0.5f, hh = t.box.y * 0.5f + t.fontSize * 2;
            SDL_FPoint p[4] = {project(v, m.Point({-hw, hh, 0})), project(v, m.Point({hw, hh, 0})),
                               project(v, m.Point({hw, -hh, 0})), project(v, m.Point({-hw, -hh, 0}))};
            if (offScreen(p, 4, clip)) stats_.culled++;
            else items_.push_back(Item{t.order, m.m[14], seq, o, true, m, {}, 0, clip});
        }
        for (ObjRef c : o->children())
            if (GameObject* child = world.Get(c)) collect(world, child, m, v, clip);
    }

    void flush() {
        if (verts_.empty()) return;
        // an opaque picture is copied, not blended (the same pixels, without reading the ones
        // under it)
        if (batchTex_) SDL_SetTextureBlendMode(batchTex_, batchBlend_);
        SDL_RenderGeometry(ren_.get(), batchTex_, verts_.data(), int(verts_.size()), idx_.data(), int(idx_.size()));
        if (rec_) record(batchTex_, verts_.data(), int(verts_.size()), idx_.data(), int(idx_.size()));
        stats_.batches++;
        verts_.clear();
        idx_.clear();
    }

    // a benchmark's copy of a call (RecordNextFrame)
    void record(SDL_Texture* tex, const SDL_Vertex* vs, int n, const int* ix, int ni) {
        static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex), "DrawVertex is laid out as SDL_Vertex");
        DrawCall c;
        c.texture = tex;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        if (tex) SDL_GetTextureBlendMode(tex, &mode);
        else SDL_GetRenderDrawBlendMode(ren_.get(), &mode);
        c.blend = int(mode);
        c.clip[0] = clip_.x, c.clip[1] = clip_.y, c.clip[2] = clip_.w, c.clip[3] = clip_.h;
        c.vertices.resize(size_t(n));
        std::memcpy(c.vertices.data(), vs, sizeof(SDL_Vertex) * size_t(n));
        c.indices.assign(ix, ix + ni);
        rec_->push_back(std::move(c));
    }

    // Quads are batched into one geometry call per run of the same texture. The software
    // renderer (headless screenshots) draws upright quads, mirrored or not, as scaled copies
    // instead: its geometry path is slow, and it reads past a texture when a huge quad shows a
    // small part of it (a close-up's background).
    // The pixels a quad fills inside the current clip (its area, at most that of its bounding
    // box inside the clip), for the frame log.
    double filled(const SDL_FPoint* p) const {
        double area = 0;
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (int i = 0; i < 4; ++i) {
            area += double(p[i].x) * p[(i + 1) % 4].y - double(p[(i + 1) % 4].x) * p[i].y;
            x0 = std::min(x0, p[i].x); x1 = std::max(x1, p[i].x);
            y0 = std::min(y0, p[i].y); y1 = std::max(y1, p[i].y);
        }
        double w = std::min(x1, float(clip_.x + clip_.w)) - std::max(x0, float(clip_.x));
        double h = std::min(y1, float(clip_.y + clip_.h)) - std::max(y0, float(clip_.y));
        return w <= 0 || h <= 0 ? 0.0 : std::min(std::fabs(area) * 0.5, w * h);
    }

    // Whether the quad shows the texture upright at its own size (within a thousandth) and on
    // whole pixels (within a twentieth); if so the quad is put exactly on them.
    static bool exact(SDL_Texture* tex, SDL_FPoint* q) {
        if (std::fabs(q[0].y - q[1].y) > 1e-3f || std::fabs(q[0].x - q[3].x) > 1e-3f || std::fabs(q[2].y - q[3].y) > 1e-3f ||
            std::fabs(q[1].x - q[2].x) > 1e-3f)
            return false;
        int tw = 0, th = 0;
        if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
        const float w = q[1].x - q[0].x, h = q[3].y - q[0].y;  // negative: mirrored
        if (std::fabs(w / float(tw) - 1.0f) > 1e-3f || std::fabs(h / float(th) - 1.0f) > 1e-3f) return false;
        const float x = std::round(q[0].x), y = std::round(q[0].y);
        if (std::fabs(x - q[0].x) > 0.05f || std::fabs(y - q[0].y) > 0.05f) return false;
        q[0] = {x, y};
        q[1] = {x + float(tw), y};
        q[2] = {x + float(tw), y + float(th)};
        q[3] = {x, y + float(th)};
        return true;
    }

    void quad(SDL_Texture* tex, const SDL_FPoint* p, SDL_Color c, bool opaque = false) {
        const SDL_BlendMode blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        (opaque ? stats_.copiedPixels : stats_.blendedPixels) += filled(p);
        if (software_ && std::fabs(p[0].y - p[1].y) < 1e-3f && std::fabs(p[0].x - p[3].x) < 1e-3f &&
            std::fabs(p[2].y - p[3].y) < 1e-3f) {
            flush();
            batchTex_ = nullptr;
            SDL_FRect dst{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                          std::fabs(p[3].y - p[0].y)};
            int flip = (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[3].y < p[0].y ? SDL_FLIP_VERTICAL : 0);
            SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(tex, c.a);
            SDL_SetTextureBlendMode(tex, blend);
            if (flip) {
                SDL_RenderCopyExF(ren_.get(), tex, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
            } else {
                // only the part inside the viewport (SDL would scale the whole into a
                // temporary surface first): whole texels, and the destination that matches them
                int tw = 0, th = 0;
                SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
                float sx = dst.w / float(tw), sy = dst.h / float(th);
                float x0 = std::max(dst.x, float(clip_.x)), y0 = std::max(dst.y, float(clip_.y));
                float x1 = std::min(dst.x + dst.w, float(clip_.x + clip_.w));
                float y1 = std::min(dst.y + dst.h, float(clip_.y + clip_.h));
                if (x1 > x0 && y1 > y0 && sx > 0 && sy > 0) {
                    int u0 = std::max(0, int(std::floor((x0 - dst.x) / sx)));
                    int v0 = std::max(0, int(std::floor((y0 - dst.y) / sy)));
                    int u1 = std::min(tw, int(std::ceil((x1 - dst.x) / sx)));
                    int v1 = std::min(th, int(std::ceil((y1 - dst.y) / sy)));
                    SDL_Rect src{u0, v0, u1 - u0, v1 - v0};
                    SDL_FRect d{dst.x + float(u0) * sx, dst.y + float(v0) * sy, float(u1 - u0) * sx, float(v1 - v0) * sy};
                    if (src.w > 0 && src.h > 0) SDL_RenderCopyF(ren_.get(), tex, &src, &d);
                }
            }
            SDL_SetTextureColorMod(tex, 255, 255, 255);
            SDL_SetTextureAlphaMod(tex, 255);
            if (rec_) {  // recorded as the quad it stands for
                static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
                SDL_Vertex vs[4];
                for (int k = 0; k < 4; ++k) vs[k] = SDL_Vertex{p[k], c, uv[k]};
                const int ix[6] = {0, 1, 2, 0, 2, 3};
                record(tex, vs, 4, ix, 6);
            }
            stats_.batches++;
            return;
        }
        // upright, texel for pixel and on whole pixels (a backdrop made at the size it is
        // drawn at, in a view at rest): sampled as it is, not filtered, which gives the same
        // pixels for less work
        SDL_FPoint q[4] = {p[0], p[1], p[2], p[3]};
        const SDL_ScaleMode scaleMode = exact(tex, q) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        if (scaleMode == SDL_ScaleModeNearest) stats_.exactPixels += filled(q);
        SDL_ScaleMode had = SDL_ScaleModeLinear;
        SDL_GetTextureScaleMode(tex, &had);
        if (tex != batchTex_ || blend != batchBlend_ || had != scaleMode) {
            flush();
            // the mode is the texture's own, and SDL applies it at once: what was asked for with
            // the other mode is drawn first
            if (had != scaleMode) {
                SDL_RenderFlush(ren_.get());
                SDL_SetTextureScaleMode(tex, scaleMode);
            }
            batchTex_ = tex;
            batchBlend_ = blend;
        }
        p = q;
        static const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int base = int(verts_.size());
        for (int i = 0; i < 4; ++i) verts_.push_back(SDL_Vertex{p[i], c, uv[i]});
        for (int i : {0, 1, 2, 0, 2, 3}) idx_.push_back(base + i);
    }

    // What a sprite draws: its texture (made or asked for now) and the quad it covers.
    void resolveSprite(Item& it, const View& v) {
        it.resolved = true;
        const Sprite& s = *it.obj->sprite;
        const SvgCache::Picture* pic = svg_->Find(s.picture);
        if (!pic) return;
        const SvgBox& box = pic->box;
        // local point -> screen: o + x * ax + y * ay (the projection is affine)
        SDL_FPoint o = project(v, it.m.Point({0, 0, 0}));
        SDL_FPoint ax = project(v, it.m.Point({1, 0, 0})), ay = project(v, it.m.Point({0, 1, 0}));
        ax = {ax.x - o.x, ax.y - o.y};
        ay = {ay.x - o.x, ay.y - o.y};
        auto at = [&](float x, float y) { return SDL_FPoint{o.x + x * ax.x + y * ay.x, o.y + x * ax.y + y * ay.y}; };
        if (pic->flat) {
            // a cover of one colour: a filled quad, no texture
            const float hw = box.w * 0.5f, hh = box.h * 0.5f;
            it.q[0] = at(-hw, hh);
            it.q[1] = at(hw, hh);
            it.q[2] = at(hw, -hh);
            it.q[3] = at(-hw, -hh);
            it.color = {Channel(pic->r * s.tint.r), Channel(pic->g * s.tint.g), Channel(pic->b * s.tint.b),
                        Channel(pic->a * s.tint.a)};
            it.tex = nullptr;
            it.opaque = it.color.a == 255;
            it.drawable = true;
            return;
        }
        SvgBox visible;
        const SvgBox* vis = nullptr;
        float det = ax.x * ay.y - ax.y * ay.x;
        // beyond the cap, or big enough that making only the part on screen may pay
        const bool big = it.ppu > svg_->CapScale(*pic) || double(box.w) * box.h * it.ppu * it.ppu > 2.0 * 1024 * 1024;
        if (big && std::fabs(det) > 1e-12f) {
            // the screen's corners in the picture's own units, from the viewBox's top left
            float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
            for (int c = 0; c < 4; ++c) {
                float qx = float(it.clip.x + ((c & 1) ? it.clip.w : 0)) - o.x;
                float qy = float(it.clip.y + ((c & 2) ? it.clip.h : 0)) - o.y;
                float lx = (qx * ay.y - qy * ay.x) / det, ly = (ax.x * qy - ax.y * qx) / det;
                float sx = lx + box.w * 0.5f, sy = box.h * 0.5f - ly;
                minX = std::min(minX, sx); maxX = std::max(maxX, sx);
                minY = std::min(minY, sy); maxY = std::max(maxY, sy);
            }
            visible = {minX, minY, maxX - minX, maxY - minY};
            vis = &visible;
        }
        SvgCache::Tex t = svg_->Get(s.picture, it.ppu, vis, it.aspect);
        if (!t.tex) return;
        float l = t.area.x - box.w * 0.5f, r = l + t.area.w;
        float top = box.h * 0.5f - t.area.y, bottom = top - t.area.h;
        it.q[0] = at(l, top);
        it.q[1] = at(r, top);
        it.q[2] = at(r, bottom);
        it.q[3] = at(l, bottom);
        it.tex = t.tex;
        it.color = {Channel(s.tint.r), Channel(s.tint.g), Channel(s.tint.b), Channel(s.tint.a)};
        it.opaque = it.color.a == 255 && OpaqueWhereShown(t, it.q, it.clip);
        it.drawable = true;
    }

    void drawSprite(Item& it, const View& v) {
        if (!it.resolved) resolveSprite(it, v);
        if (!it.drawable) return;
        if (!it.tex) {
            flush();
            batchTex_ = nullptr;
            SDL_Vertex vs[4];
            for (int k = 0; k < 4; ++k) vs[k] = SDL_Vertex{it.q[k], Darker(it.color, it.darken), {0, 0}};
            const int ix[6] = {0, 1, 2, 0, 2, 3};
            SDL_SetRenderDrawBlendMode(ren_.get(), it.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            (it.opaque ? stats_.copiedPixels : stats_.blendedPixels) += filled(it.q);
            SDL_RenderGeometry(ren_.get(), nullptr, vs, 4, ix, 6);
            if (rec_) record(nullptr, vs, 4, ix, 6);
            stats_.batches++;
            stats_.sprites++;
            return;
        }
        quad(it.tex, it.q, Darker(it.color, it.darken), it.opaque);
        stats_.sprites++;
    }

    // A translucent black cover over the whole view (a screen fade on its way): blending it
    // over everything is the same as darkening everything under it by its alpha, which costs
    // nothing, where the cover costs a screen of blended pixels. Its index (the items under it
    // are darkened), or items_.size() when there is none.
    size_t blackVeil(const View& v, const SDL_Rect& viewport, size_t first) {
        for (size_t i = items_.size(); i-- > first;) {
            Item& it = items_[i];
            if (it.isText || !SameRect(it.clip, viewport)) continue;
            const SvgCache::Picture* pic = svg_->Find(it.obj->sprite->picture);
            if (!pic || !pic->flat) continue;
            if (!QuadCovers(it.p, viewport)) continue;
            if (!it.resolved) resolveSprite(it, v);
            if (!it.drawable || it.tex || it.color.r != 0 || it.color.g != 0 || it.color.b != 0) continue;
            if (it.color.a == 0 || it.color.a == 255) continue;  // nothing to do, or it hides all
            const float keep = 1.0f - float(it.color.a) / 255.0f;
            for (size_t k = first; k < i; ++k) items_[k].darken = keep;
            return i;
        }
        return items_.size();
    }

    // Index of the topmost item that hides everything under it: an opaque sprite whose quad
    // covers the whole viewport (and is not clipped to less). Nothing under it is drawn, nor is
    // its art looked up. 0 when there is none.
    size_t firstVisible(const View& v, const SDL_Rect& viewport) {
        for (size_t i = items_.size(); i-- > 0;) {
            Item& it = items_[i];
            if (it.isText || !SameRect(it.clip, viewport) || it.obj->sprite->tint.a < 1.0f) continue;
            if (!QuadCovers(it.p, viewport)) continue;  // the whole picture does not even cover it
            resolveSprite(it, v);
            if (it.drawable && it.opaque && QuadCovers(it.q, viewport)) {
                stats_.hidden = int(i);
                return i;
            }
        }
        return 0;
    }

    void drawText(const Item& it, const View& v) {
        const TextElement& t = *it.obj->text;
        float sx = ColumnLength(it.m, 0) * v.ppuX, sy = ColumnLength(it.m, 1) * v.ppuY;
        if (sx <= 0 || sy <= 0) return;
        int px = std::max(1, int(std::lround(t.fontSize * sy)));
        int wrap = std::max(1, int(std::lround(t.box.x * sx)));
        TextCache::Image img = text_->Get(t.text, t.lang.empty() ? lang_ : t.lang, px, wrap, t.align);
        if (!img.tex) return;
        float w = float(img.w) / sx, h = float(img.h) / sy;
        float left = t.align == TextAlign::Left ? -t.box.x * 0.5f
                   : t.align == TextAlign::Right ? t.box.x * 0.5f - w
                                                 : -w * 0.5f;
        SDL_FPoint p[4] = {project(v, it.m.Point({left, h * 0.5f, 0})), project(v, it.m.Point({left + w, h * 0.5f, 0})),
                           project(v, it.m.Point({left + w, -h * 0.5f, 0})), project(v, it.m.Point({left, -h * 0.5f, 0}))};
        // an upright text lands on whole pixels, so its glyphs stay sharp
        if (std::fabs(p[0].y - p[1].y) < 1e-3f && std::fabs(p[0].x - p[3].x) < 1e-3f) {
            float dx = std::round(p[0].x) - p[0].x, dy = std::round(p[0].y) - p[0].y;
            for (auto& q : p) { q.x += dx; q.y += dy; }
        }
        quad(img.tex, p, Darker({Channel(t.color.r), Channel(t.color.g), Channel(t.color.b), Channel(t.color.a)}, it.darken));
        stats_.texts++;
    }

    void render(World& world) {
        if (!world.textLanguage().empty()) lang_ = world.textLanguage();
        svg_->BeginFrame();
        text_->BeginFrame();
        stats_ = {};
        if (&world != lastWorld_ || world.sceneName() != lastScene_) {
            lastWorld_ = &world;
            lastScene_ = world.sceneName();
            Prewarm(world);
        } else if (opt_.asyncArt && world.frame() % kPrewarmEvery == 0) {
            Prewarm(world);
        }
        View v = view(world);
        camMoved_ = v.cam.x != lastCam_.x || v.cam.y != lastCam_.y || v.ppuX != lastPpu_;
        lastCam_ = v.cam;
        lastPpu_ = v.ppuX;
        SDL_RenderSetClipRect(ren_.get(), nullptr);
        SDL_SetRenderDrawColor(ren_.get(), 0, 0, 0, 255);
        SDL_RenderClear(ren_.get());
        SDL_Rect clip{int(std::lround(v.x0)), int(std::lround(v.y0)), int(std::lround(v.x1 - v.x0)),
                      int(std::lround(v.y1 - v.y0))};
        clip_ = clip;
        if (clip.w > 0 && clip.h > 0) {
            SDL_RenderSetClipRect(ren_.get(), &clip);
            items_.clear();
            seq_ = 0;
            Mat4 identity;
            for (ObjRef r : world.Roots())
                if (GameObject* o = world.Get(r)) collect(world, o, identity, v, clip);
            // higher order on top; then nearer (lower z) on top; then later in the scene on top
            std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
                if (a.order != b.order) return a.order < b.order;
                if (a.z != b.z) return a.z > b.z;
                if (a.seq != b.seq) return a.seq < b.seq;
                return !a.isText && b.isText;
            });
            batchTex_ = nullptr;
            const size_t first = firstVisible(v, clip);
            const size_t veil = blackVeil(v, clip, first);
            for (size_t i = first; i < items_.size(); ++i) {
                Item& it = items_[i];
                if (i == veil) continue;  // drawn as the darkening of everything under it
                if (it.clip.x != clip_.x || it.clip.y != clip_.y || it.clip.w != clip_.w || it.clip.h != clip_.h) {
                    flush();
                    batchTex_ = nullptr;
                    clip_ = it.clip;
                    SDL_RenderSetClipRect(ren_.get(), &clip_);
                }
                if (it.isText) {
                    drawText(it, v);
                    continue;
                }
                drawSprite(it, v);
            }
            flush();
            SDL_RenderSetClipRect(ren_.get(), nullptr);
        }
        svg_->EndFrame();
        text_->EndFrame();
    }

    static constexpr uint64_t kPrewarmEvery = 12;  // frames between two looks around the view
    WindowPtr win_;       // null when headless
    SurfacePtr target_;   // headless: what the software renderer draws into
    RendererPtr ren_;     // goes first: it draws into the target or the window
    RenderOptions opt_;
    std::unique_ptr<SvgCache> svg_;
    std::unique_ptr<TextCache> text_;
    std::string lang_ = "en";
    int windowedW_ = 1920, windowedH_ = 1080;
    World* lastWorld_ = nullptr;
    std::string lastScene_;
    FrameStats stats_;
    std::vector<Item> items_;
    std::vector<Ahead> ahead_;
    uint32_t seq_ = 0;
    std::vector<SDL_Vertex> verts_;
    std::vector<int> idx_;
    SDL_Texture* batchTex_ = nullptr;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    bool software_ = false;
    bool presented_ = false;
    SDL_Rect clip_{};
    const char* frameLog_ = nullptr;
    FILE* statm_ = nullptr;
    FILE* status_ = nullptr;
    std::vector<FrameRecord> frames_;
    uint64_t madeHere_ = 0, uploaded_ = 0;  // the art cache's counts at the last frame logged
    std::chrono::steady_clock::time_point lastPresent_;
    Vec3 lastCam_{};
    float lastPpu_ = 0;
    bool camMoved_ = false;
    std::vector<DrawCall>* rec_ = nullptr;  // RecordNextFrame
    bool covering_ = false;  // full screen without a window manager: the window covers the display
};

}  // namespace

std::unique_ptr<Renderer> Renderer::CreateHeadless(int w, int h) { return CreateHeadless(w, h, RenderOptions{}); }

std::unique_ptr<Renderer> Renderer::CreateHeadless(int w, int h, const RenderOptions& options) {
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        Log(std::string("headless target not created: ") + SDL_GetError());
        return nullptr;
    }
    RendererPtr ren(SDL_CreateSoftwareRenderer(target.get()));
    if (!ren) {
        Log(std::string("software renderer not created: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(nullptr, std::move(ren), std::move(target), options);
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int w, int h, bool fullScreen) {
#ifdef __GLIBC__
    // Pictures and textures are large blocks made and freed all the time. glibc raises its
    // threshold for mapping a block of its own each time such a block is freed, and from then
    // on keeps them in the heap, where freeing one rarely shrinks the process: a fixed threshold
    // keeps every block of 256 KB and more in its own mapping, given back the moment it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // An OpenGL window from the start: the accelerated renderer would otherwise make the
    // window again for OpenGL before it can draw. Without OpenGL, a plain window.
    WindowPtr win(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, w),
                                   std::max(1, h), flags | SDL_WINDOW_OPENGL));
    if (!win)
        win.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(1, w),
                                   std::max(1, h), flags));
    if (!win) {
        Log(std::string("window not created: ") + SDL_GetError());
        return nullptr;
    }
    // the game's icon for the window manager's title bar and task switcher
    if (std::string icon = AssetPath("art/ui/icon.svg"); !icon.empty()) {
        if (RWopsPtr rw{SDL_RWFromFile(icon.c_str(), "rb")})
            if (SurfacePtr pic{IMG_LoadSizedSVG_RW(rw.get(), 64, 64)}) SDL_SetWindowIcon(win.get(), pic.get());
    }
    RendererPtr ren(SDL_CreateRenderer(win.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!ren) {
        Log(std::string("accelerated renderer not created (") + SDL_GetError() + "), drawing in software");
        ren.reset(SDL_CreateRenderer(win.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!ren) {
        Log(std::string("renderer not created: ") + SDL_GetError());
        return nullptr;
    }
    RenderOptions o;
    o.asyncArt = true;
    return std::make_unique<SdlRenderer>(std::move(win), std::move(ren), nullptr, o);
}

}  // namespace engine
