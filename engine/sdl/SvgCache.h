// SVG art rasterised at the size it covers on screen.
//
// A picture is rasterised in size steps of a quarter octave (each step 19% larger than the
// last), never larger than maxTextureSide on its longer side. A texture keeps serving while
// the size wanted stays between 0.9x and 1.6x of its own, so small zooms cost nothing and a
// sprite never shows more than 10% upscaling below the cap. A picture shown larger than the cap
// allows (a close-up magnifies the restroom panorama up to 6x: 22,700 pixels across at 1080p)
// is rasterised in part: the part on screen and an eighth of its size around it, at the exact
// size, from the same SVG with its viewBox narrowed to that part. Panning within the margin
// reuses it; leaving it makes a new part. Should the part on screen alone exceed the cap (a
// view far larger than 4096 pixels), it is rasterised at the cap and is softer.
//
// In asynchronous mode (the window) a new size is rasterised on a worker thread while the
// nearest size already made keeps drawing, so a view change never waits for the rasteriser;
// only the very first sight of a picture is rasterised at once, and for a big picture (more
// than 65,536 pixels) coarsely at a smaller size, the exact size following from the worker a
// few frames later (rasterising is about 40 ns a pixel: a full-screen picture at 1080p would
// hold the first frame for 80 ms). The synchronous mode
// (headless screenshots, tests) rasterises every wanted size at once, so a picture is always
// exact. Textures are kept within a byte budget, least recently used first out; a texture
// drawn in the current frame is never evicted. What the worker is making and what it finished
// count in the budget, and a finished picture counts twice while it becomes a texture.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/sdl/Handles.h"

struct SDL_Renderer;

namespace engine {

struct SvgBox {
    float x = 0, y = 0, w = 0, h = 0;  // the viewBox, in SVG user units
};

// The viewBox of an SVG document (or its width and height when it has none).
bool ParseSvgBox(const std::string& svg, SvgBox& box);
// Whether the document is one rectangle of one solid colour covering its viewBox, and that
// colour (with its opacity).
bool ParseFlatSvg(const std::string& svg, const SvgBox& box, float& r, float& g, float& b, float& a);

// Which tiles of a rasterised picture are opaque in every pixel, so that the part of it a view
// shows can count as opaque where the whole does not (a panorama transparent beyond its walls).
struct OpaqueMap {
    static constexpr int kTile = 32;
    int w = 0, h = 0, nx = 0, ny = 0;
    bool all = false;            // every pixel
    std::vector<uint8_t> tiles;  // nx * ny, row by row; 1: every pixel of the tile
    // Whether every pixel of [x0, x1) x [y0, y1) (in its pixels, clamped to it) is opaque.
    bool Over(float x0, float y0, float x1, float y1) const;
};

class SvgCache {
public:
    struct Options {
        size_t budgetBytes = size_t(64) << 20;
        int maxTextureSide = 4096;
        bool async = false;
    };
    struct Picture {
        SvgBox box;
        bool ok = false;
        // one rectangle of one colour over the whole viewBox (a fade, a flash, a veil): drawn
        // as a filled rectangle, never rasterised
        bool flat = false;
        float r = 0, g = 0, b = 0, a = 1;
    };
    struct Stats {
        uint64_t rasterised = 0;    // rasterisations finished (sync and async), parts included
        uint64_t parts = 0;         // of which parts of a picture
        uint64_t evicted = 0;
        uint64_t madeHere = 0;      // of which rasterised on the caller's thread
        uint64_t uploaded = 0;      // bytes of finished pictures made textures
        size_t bytes = 0;           // texture bytes held
        size_t textures = 0;
        // the most held at once, as seen when finished pictures become textures and at the end
        // of each frame: the textures, and the pictures finished or in the making
        size_t heldMost = 0;
    };

    SvgCache(SDL_Renderer* r, Options o);
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // The picture "ui/arrow" (assets/art/ui/arrow.svg); nullptr when it is missing or unreadable.
    const Picture* Find(const std::string& picture);
    struct Tex {
        SDL_Texture* tex = nullptr;  // nullptr: the picture cannot be drawn
        SvgBox area;                 // the part of the picture it holds, from the viewBox's top left
        float scale = 0;             // its pixels per SVG unit
        bool opaque = false;         // every pixel of it is fully opaque
        int w = 0, h = 0;            // its size in pixels
        const OpaqueMap* opacity = nullptr;  // where it is opaque (valid while the texture is)
    };
    // A texture of the picture for `pixelsPerUnit` screen pixels per SVG unit: the best one
    // there is now (see the header comment). `visible`: the part of the picture on screen
    // (from the viewBox's top left), which lets a picture beyond the cap be made in part.
    // `aspect`: how squashed the sprite is on screen (AspectFor); a squashed sprite gets a
    // texture squashed the same way instead of a square one at its longer side's size.
    Tex Get(const std::string& picture, float pixelsPerUnit, const SvgBox* visible = nullptr, int aspect = 0);
    float CapScale(const Picture& p) const { return StepScale(p, 60); }
    // Asks for a size ahead of need (in the background when asynchronous; nothing otherwise).
    // A texture already there counts as used now. Art asked for ahead never pushes the cache
    // past its budget: it is asked for only while the textures used lately and the pictures
    // waiting to be made fit in it, so it never evicts what it was made for.
    void Prefetch(const std::string& picture, float pixelsPerUnit, int aspect = 0);
    // The same for the part of a big picture that a view will show (`visible`, from the
    // viewBox's top left), as Get would make it there.
    void PrefetchPart(const std::string& picture, float pixelsPerUnit, const SvgBox& visible);
    // Whether the picture at that size is big enough (more than 2 million pixels whole) to be
    // made only in part when most of it is off screen.
    static bool MayBeMadeInPart(const Picture& p, float pixelsPerUnit);
    // Whether a whole texture of the picture made so far was opaque to its edges.
    bool KnownOpaque(const std::string& picture);
    // The names of the pictures waiting for the worker, in the order it takes them (tests).
    std::vector<std::string> Queued();
    // The squash of a sprite drawn at ppuX x ppuY pixels per unit, in half octaves towards
    // no squash (0 below 2x; negative: flatter than wide, positive: narrower than tall), so
    // a texture made for it is never upscaled on either axis.
    static int AspectFor(float ppuX, float ppuY);

    void BeginFrame();  // takes the finished rasterisations in
    void EndFrame();    // keeps the budget
    void WaitIdle();    // until the worker has nothing left (tests, benchmarks)
    // The worker starts once released (the renderer does it after its first frame, so the
    // art asked for ahead never slows the first frame down).
    void Release();
    void Hold();  // (tests) the worker takes no new job until released again
    void Clear();
    void Forget();  // drops every texture without destroying it (its renderer is gone)

    const Stats& stats() const { return stats_; }
    const Options& options() const { return opt_; }
    void setBudget(size_t bytes) { opt_.budgetBytes = bytes; }
    void resetHeldMost() { stats_.heldMost = stats_.bytes; }  // from now on

    // The size step for a wanted scale, and the scale a step rasterises at (capped).
    static int StepFor(float pixelsPerUnit);
    float StepScale(const Picture& p, int step) const;

private:
    struct Entry {
        bool part = false;
        SvgBox area;
        int step = 0;
        int aspect = 0;
        float scale = 0;
        TexturePtr tex;
        size_t bytes = 0;
        uint64_t lastUsed = 0;
        bool opaque = false;
        int w = 0, h = 0;
        std::shared_ptr<const OpaqueMap> opacity;
    };
    struct Rec {
        Picture pic;
        std::shared_ptr<const std::string> data;
        std::vector<Entry> entries;
        std::vector<int> pending;  // Key(step, aspect) asked of the worker
        bool partPending = false;
        bool opaque = false;       // a whole texture of it was opaque
        // a texture of it made ahead was pushed out before it was ever drawn: asking ahead again
        // would only make it and push it out again, frame after frame, while the view stays
        // full; asked ahead again once it has been drawn
        bool aheadWasted = false;
        // how many sprites drew it (Get) in the frame getFrame, and what the last one wanted
        // (Key(step, aspect), or kWantedPart)
        uint64_t getFrame = 0;
        int gets = 0;
        int wanted = -1;
    };
    struct Job {
        std::string picture;
        std::shared_ptr<const std::string> data;
        int step;
        int w, h;
        float scale;
        bool part = false;
        SvgBox area;
        int aspect = 0;
    };
    struct Done {
        Job job;
        SurfacePtr surface;  // null: it could not be rasterised
        std::shared_ptr<const OpaqueMap> opacity;
    };

    Rec* rec(const std::string& picture);
    static int Key(int step, int aspect) { return step * 64 + aspect; }
    static constexpr int kWantedPart = 1 << 20;
    Entry* ready(Rec& r, const Job& j);  // a whole texture made as the job makes it
    Entry* addEntry(Rec& r, const Job& j, SDL_Surface* s, std::shared_ptr<const OpaqueMap> opacity);
    Tex getPart(const std::string& picture, Rec& r, float ppu, const SvgBox& visible, bool ahead = false);
    // Whether `bytes` more, asked for ahead, fit in the budget beside what was used lately and
    // what is waiting to be made.
    bool roomAhead(size_t bytes);
    // Evicts the least recently used textures until `bytes` are held, never one used since the
    // frame keepFrom.
    void evictTo(size_t bytes, uint64_t keepFrom);
    void held(size_t bytes);  // Stats::heldMost
    void dropEntries(Rec& r);  // evicts every texture of the picture
    // want: the scale wanted (a big picture is made at it rather than at its step; 0: the step's)
    void request(const std::string& picture, Rec& r, int step, int aspect, bool front, float want = 0);
    Job makeJob(const std::string& picture, const Rec& r, int step, int aspect, float want = 0) const;
    static SurfacePtr Rasterise(const Job& j);
    // Where the rasterised picture is opaque (where it is, it is drawn without blending, and
    // where it covers the view it hides what lies under it). The rasteriser fits a picture into
    // the pixels asked for, so its last column or row may be covered only in part: a picture
    // opaque everywhere else is made opaque there too.
    static std::shared_ptr<const OpaqueMap> Opacity(SDL_Surface* s);
    void worker();

    SDL_Renderer* ren_;
    Options opt_;
    Stats stats_;
    uint64_t frame_ = 1;
    std::unordered_map<std::string, Rec> recs_;

    std::thread thread_;
    std::mutex mu_;
    std::condition_variable cv_, idleCv_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    size_t queuedBytes_ = 0;    // pixels of the jobs waiting and of the finished ones not yet taken in
    size_t finishedBytes_ = 0;  // of which finished
    size_t busyBytes_ = 0;      // the picture the worker is making
    bool draining_ = false;     // WaitIdle: the worker goes on whatever is finished
    bool busy_ = false;
    bool quit_ = false;
    bool held_ = true;
};

}  // namespace engine
