#include "engine/sdl/SvgCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

namespace {

// The most pixels rasterised at once, on the main thread, for the first sight of a picture in
// a window: a coarse version (about 2.5 ms at 40 ns a pixel, so a frame stays within its
// time); the exact size follows from the worker.
constexpr double kQuickPixels = 64.0 * 1024.0;
constexpr size_t kUploadBytesPerFrame = size_t(12) << 20;
// Pictures made by the worker with more pixels than this at their size step are made at the
// size wanted instead (the same as big enough to be made in part).
constexpr double kExactPixels = 2.0 * 1024 * 1024;
// The worker waits while this much of what it made is not yet taken in (the main thread takes
// in kUploadBytesPerFrame a frame), so finished pictures never pile up in memory.
constexpr size_t kFinishedBytesCap = size_t(8) << 20;
// A part is the part on screen and this much of its size on every side (panning within it
// reuses the part): 1.56 screens of pixels for a part of a screen.
constexpr float kPartMargin = 0.125f;
// Textures used within this many frames count as the view's own when art is asked for ahead
// (the renderer looks around every 12 frames).
constexpr uint64_t kLiveFrames = 30;

size_t JobBytes(int w, int h) { return size_t(w) * size_t(h) * 4; }

// The value of attribute `name` inside the tag text, or empty.
std::string Attribute(const std::string& tag, const std::string& name) {
    size_t pos = 0;
    while ((pos = tag.find(name, pos)) != std::string::npos) {
        bool startOk = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1]));
        size_t p = pos + name.size();
        while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
        if (startOk && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                char q = tag[p];
                size_t end = tag.find(q, p + 1);
                if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
            }
        }
        pos += name.size();
    }
    return {};
}

bool ParseNumbers(const std::string& s, float* out, int n) {
    const char* p = s.c_str();
    for (int i = 0; i < n; ++i) {
        while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
        char* end = nullptr;
        out[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
    }
    return true;
}

bool Contains(const SvgBox& outer, const SvgBox& inner) {
    const float e = 1e-3f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.x + inner.w <= outer.x + outer.w + e &&
           inner.y + inner.h <= outer.y + outer.h + e;
}

// Takes the named attributes (with their quoted values) out of an element's opening tag.
void EraseAttributes(std::string& tag, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        size_t pos = 0;
        std::string n = name;
        while ((pos = tag.find(n, pos)) != std::string::npos) {
            size_t p = pos + n.size();
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            bool attr = pos > 0 && std::isspace(static_cast<unsigned char>(tag[pos - 1])) && p < tag.size() && tag[p] == '=';
            if (!attr) { pos += n.size(); continue; }
            ++p;
            while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
            if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) break;
            size_t close = tag.find(tag[p], p + 1);
            if (close == std::string::npos) break;
            tag.erase(pos, close + 1 - pos);
        }
    }
}

// The same document with its root viewBox narrowed to `area` (viewBox units), to be drawn
// into exactly w x h pixels (its size set to that, its aspect ratio let go: the rounding of the
// pixels never leaves a column or row of them empty).
std::string Narrowed(const std::string& svg, const SvgBox& area, int w, int h) {
    size_t start = svg.find("<svg");
    size_t end = svg.find('>', start);
    std::string tag = svg.substr(start, end - start);
    EraseAttributes(tag, {"viewBox", "width", "height", "preserveAspectRatio"});
    char attrs[256];
    std::snprintf(attrs, sizeof attrs, " viewBox=\"%.4f %.4f %.4f %.4f\" width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\"",
                  area.x, area.y, area.w, area.h, w, h);
    tag.insert(4, attrs);
    return svg.substr(0, start) + tag + svg.substr(end);
}

// The same picture drawn into w x h units whatever its proportions (the root's width and
// height set, its viewBox kept, its aspect ratio let go), so that a rasterisation at scale 1 is
// squashed as the sprite is on screen.
std::string Stretched(const std::string& svg, int w, int h) {
    size_t start = svg.find("<svg");
    if (start == std::string::npos) return svg;
    size_t end = svg.find('>', start);
    std::string tag = svg.substr(start, end - start);
    EraseAttributes(tag, {"width", "height", "preserveAspectRatio"});
    char attrs[128];
    std::snprintf(attrs, sizeof attrs, " width=\"%d\" height=\"%d\" preserveAspectRatio=\"none\"", w, h);
    tag.insert(4, attrs);
    return svg.substr(0, start) + tag + svg.substr(end);
}

}  // namespace

// Whether a picture is better made in part: at full size it would be more than 2 million pixels
// (8 MB), and less than 45% of it is on screen.
bool SvgCache::MayBeMadeInPart(const Picture& p, float ppu) {
    return double(p.box.w) * double(p.box.h) * double(ppu) * double(ppu) > 2.0 * 1024 * 1024;
}

static bool PartPays(const SvgCache::Picture& p, float ppu, const SvgBox& visible) {
    if (!SvgCache::MayBeMadeInPart(p, ppu)) return false;
    float x0 = std::max(0.0f, visible.x), y0 = std::max(0.0f, visible.y);
    float x1 = std::min(p.box.w, visible.x + visible.w), y1 = std::min(p.box.h, visible.y + visible.h);
    if (x1 <= x0 || y1 <= y0) return false;
    return double(x1 - x0) * double(y1 - y0) < 0.45 * double(p.box.w) * double(p.box.h);
}

int SvgCache::AspectFor(float ppuX, float ppuY) {
    if (!(ppuX > 0) || !(ppuY > 0)) return 0;
    float r = std::log2(ppuY / ppuX);
    if (std::fabs(r) < 1.0f) return 0;
    int a = int(std::floor(std::fabs(r) * 2.0f));
    a = std::min(a, 24);
    return r < 0 ? -a : a;
}

bool ParseSvgBox(const std::string& svg, SvgBox& box) {
    size_t start = svg.find("<svg");
    if (start == std::string::npos) return false;
    size_t end = svg.find('>', start);
    if (end == std::string::npos) return false;
    std::string tag = svg.substr(start, end - start);
    float v[4];
    std::string vb = Attribute(tag, "viewBox");
    if (!vb.empty() && ParseNumbers(vb, v, 4) && v[2] > 0 && v[3] > 0) {
        box = {v[0], v[1], v[2], v[3]};
        return true;
    }
    float w = 0, h = 0;
    if (ParseNumbers(Attribute(tag, "width"), &w, 1) && ParseNumbers(Attribute(tag, "height"), &h, 1) &&
        w > 0 && h > 0) {
        box = {0, 0, w, h};
        return true;
    }
    return false;
}

bool ParseFlatSvg(const std::string& svg, const SvgBox& box, float& r, float& g, float& b, float& a) {
    // <svg ...>[<defs></defs>]<rect .../></svg>, and nothing else
    size_t open = svg.find("<svg");
    size_t body = open == std::string::npos ? open : svg.find('>', open);
    if (body == std::string::npos) return false;
    std::string rest = svg.substr(body + 1);
    auto trim = [](std::string& t) {
        size_t a0 = t.find_first_not_of(" \t\r\n"), a1 = t.find_last_not_of(" \t\r\n");
        t = a0 == std::string::npos ? std::string() : t.substr(a0, a1 - a0 + 1);
    };
    trim(rest);
    if (rest.rfind("<defs></defs>", 0) == 0) rest.erase(0, 13);
    trim(rest);
    if (rest.rfind("<rect", 0) != 0) return false;
    size_t end = rest.find("/>");
    if (end == std::string::npos) return false;
    std::string tag = rest.substr(0, end), after = rest.substr(end + 2);
    trim(after);
    if (after != "</svg>") return false;
    auto num = [&](const char* name, float& out) {
        std::string v = Attribute(tag, name);
        if (v.empty()) return false;
        char* e = nullptr;
        out = std::strtof(v.c_str(), &e);
        return e && *e == '\0';
    };
    float x = 0, y = 0, w = 0, h = 0;
    if (!num("x", x) || !num("y", y) || !num("width", w) || !num("height", h)) return false;
    if (std::fabs(x - box.x) > 1e-3f || std::fabs(y - box.y) > 1e-3f || std::fabs(w - box.w) > 1e-3f ||
        std::fabs(h - box.h) > 1e-3f)
        return false;
    for (const char* unsupported : {"stroke", "transform", "rx", "ry", "style", "fill-opacity"})
        if (!Attribute(tag, unsupported).empty()) return false;
    std::string fill = Attribute(tag, "fill");
    if (fill.size() != 7 || fill[0] != '#') return false;
    unsigned v = 0;
    for (size_t k = 1; k < 7; ++k) {
        char c = fill[k];
        int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        v = v * 16 + unsigned(d);
    }
    r = float((v >> 16) & 255) / 255.0f;
    g = float((v >> 8) & 255) / 255.0f;
    b = float(v & 255) / 255.0f;
    a = 1;
    if (!Attribute(tag, "opacity").empty() && !num("opacity", a)) return false;
    return true;
}

SvgCache::SvgCache(SDL_Renderer* r, Options o) : ren_(r), opt_(o) {
    if (opt_.async) thread_ = std::thread([this] { worker(); });
}

SvgCache::~SvgCache() {
    {
        std::lock_guard<std::mutex> l(mu_);
        quit_ = true;
        jobs_.clear();
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
    // the finished pictures and the textures go with their owners
}

int SvgCache::StepFor(float ppu) {
    if (!(ppu > 0)) ppu = 1e-6f;
    int step = int(std::ceil(std::log2(ppu) * 4.0f - 1e-3f));
    return std::clamp(step, -60, 60);
}

float SvgCache::StepScale(const Picture& p, int step) const {
    float cap = float(opt_.maxTextureSide) / std::max(p.box.w, p.box.h);
    return std::min(std::exp2(float(step) / 4.0f), cap);
}

SvgCache::Rec* SvgCache::rec(const std::string& picture) {
    auto it = recs_.find(picture);
    if (it != recs_.end()) return &it->second;
    Rec& r = recs_[picture];
    std::string path = AssetPath("art/" + picture + ".svg");
    auto data = std::make_shared<std::string>();
    if (path.empty() || !ReadAllText(path, *data)) {
        LogOnce("picture \"" + picture + "\" is missing (art/" + picture + ".svg)");
        return &r;
    }
    if (!ParseSvgBox(*data, r.pic.box)) {
        LogOnce("picture \"" + picture + "\" has no viewBox or size");
        return &r;
    }
    r.pic.flat = ParseFlatSvg(*data, r.pic.box, r.pic.r, r.pic.g, r.pic.b, r.pic.a);
    r.data = std::move(data);
    r.pic.ok = true;
    return &r;
}

const SvgCache::Picture* SvgCache::Find(const std::string& picture) {
    Rec* r = rec(picture);
    return r->pic.ok ? &r->pic : nullptr;
}

SvgCache::Entry* SvgCache::ready(Rec& r, const Job& j) {
    for (auto& e : r.entries)
        if (!e.part && e.step == j.step && e.aspect == j.aspect && std::fabs(e.scale - j.scale) <= 1e-4f * j.scale) return &e;
    return nullptr;
}

SvgCache::Job SvgCache::makeJob(const std::string& picture, const Rec& r, int step, int aspect, float want) const {
    Job j{picture, r.data, step, 0, 0, StepScale(r.pic, step), false, {0, 0, r.pic.box.w, r.pic.box.h}, aspect};
    // the squashed axis at its own scale (aspect < 0: y, > 0: x)
    float fx = aspect > 0 ? std::exp2(-float(aspect) * 0.5f) : 1.0f;
    float fy = aspect < 0 ? std::exp2(float(aspect) * 0.5f) : 1.0f;
    // a big picture made by the worker is made at the size wanted, not rounded up to its step
    // (up to 41% more pixels: 7 MB more for a lid of the opening eye)
    if (want > 0 && opt_.async && double(r.pic.box.w * j.scale * fx) * double(r.pic.box.h * j.scale * fy) > kExactPixels)
        j.scale = std::min(j.scale, want);
    j.w = std::max(1, int(std::lround(r.pic.box.w * j.scale * fx)));
    j.h = std::max(1, int(std::lround(r.pic.box.h * j.scale * fy)));
    if (aspect != 0 && r.data) j.data = std::make_shared<const std::string>(Stretched(*r.data, j.w, j.h));
    return j;
}

SurfacePtr SvgCache::Rasterise(const Job& j) {
    RWopsPtr rw(SDL_RWFromConstMem(j.data->data(), int(j.data->size())));
    if (!rw) return nullptr;
    return SurfacePtr(IMG_LoadSizedSVG_RW(rw.get(), j.w, j.h));
}

bool OpaqueMap::Over(float x0, float y0, float x1, float y1) const {
    if (all) return true;
    if (nx == 0 || ny == 0) return false;
    x0 = std::max(0.0f, x0), y0 = std::max(0.0f, y0), x1 = std::min(float(w), x1), y1 = std::min(float(h), y1);
    if (x1 <= x0 || y1 <= y0) return false;
    const int tx0 = int(std::floor(x0)) / kTile, ty0 = int(std::floor(y0)) / kTile;
    const int tx1 = std::min(nx - 1, (int(std::ceil(x1)) - 1) / kTile), ty1 = std::min(ny - 1, (int(std::ceil(y1)) - 1) / kTile);
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx)
            if (!tiles[size_t(ty) * size_t(nx) + size_t(tx)]) return false;
    return true;
}

std::shared_ptr<const OpaqueMap> SvgCache::Opacity(SDL_Surface* s) {
    if (!s || !s->format || s->format->BytesPerPixel != 4 || s->w < 2 || s->h < 2) return nullptr;
    const Uint32 amask = s->format->Amask;
    auto m = std::make_shared<OpaqueMap>();
    m->w = s->w;
    m->h = s->h;
    m->nx = (s->w + OpaqueMap::kTile - 1) / OpaqueMap::kTile;
    m->ny = (s->h + OpaqueMap::kTile - 1) / OpaqueMap::kTile;
    m->tiles.assign(size_t(m->nx) * size_t(m->ny), 1);
    if (amask == 0) {
        m->all = true;
        return m;
    }
    auto row = [&](int y) { return reinterpret_cast<Uint32*>(static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch)); };
    auto solid = [&](Uint32 p) { return (p & amask) == amask; };
    // a picture opaque but for its last column and row, which are covered in part (by the
    // rounding of its size), is opaque to its edges: they are made so (any other picture is
    // left exactly as it was rasterised)
    bool inner = true;
    for (int y = 0; y + 1 < s->h && inner; ++y) {
        const Uint32* px = row(y);
        for (int x = 0; x + 1 < s->w; ++x)
            if (!solid(px[x])) {
                inner = false;
                break;
            }
    }
    if (inner) {
        bool partly = true;
        Uint32* last = row(s->h - 1);
        for (int x = 0; x < s->w && partly; ++x) partly = (last[x] & amask) != 0;
        for (int y = 0; y < s->h && partly; ++y) partly = (row(y)[s->w - 1] & amask) != 0;
        if (partly) {
            for (int x = 0; x < s->w; ++x) last[x] |= amask;
            for (int y = 0; y < s->h; ++y) row(y)[s->w - 1] |= amask;
        }
    }
    bool all = true;
    for (int y = 0; y < s->h; ++y) {
        const Uint32* px = row(y);
        uint8_t* tiles = &m->tiles[size_t(y / OpaqueMap::kTile) * size_t(m->nx)];
        for (int x = 0; x < s->w; ++x)
            if (!solid(px[x])) {
                tiles[x / OpaqueMap::kTile] = 0;
                all = false;
            }
    }
    m->all = all;
    return m;
}

SvgCache::Entry* SvgCache::addEntry(Rec& r, const Job& j, SDL_Surface* s, std::shared_ptr<const OpaqueMap> opacity) {
    TexturePtr tex(SDL_CreateTextureFromSurface(ren_, s));
    if (!tex) {
        LogOnce(std::string("texture not created: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
    Entry e;
    e.part = j.part;
    e.area = j.area;
    e.step = j.step;
    e.aspect = j.aspect;
    e.scale = j.scale;
    if (j.part) stats_.parts++;
    e.tex = std::move(tex);
    e.opaque = opacity && opacity->all;
    e.opacity = std::move(opacity);
    e.w = s->w;
    e.h = s->h;
    if (e.opaque && !j.part) r.opaque = true;
    e.bytes = size_t(s->w) * size_t(s->h) * 4;
    e.lastUsed = 0;
    stats_.bytes += e.bytes;
    stats_.textures++;
    stats_.rasterised++;
    r.entries.push_back(std::move(e));
    return &r.entries.back();
}

void SvgCache::request(const std::string& picture, Rec& r, int step, int aspect, bool front, float want) {
    if (std::find(r.pending.begin(), r.pending.end(), Key(step, aspect)) != r.pending.end()) return;
    {
        std::lock_guard<std::mutex> l(mu_);
        if (front) {
            // a size wanted now replaces the sizes of this picture still waiting in the queue
            for (auto it = jobs_.begin(); it != jobs_.end();) {
                if (it->picture == picture && !it->part) {
                    std::erase(r.pending, Key(it->step, it->aspect));
                    queuedBytes_ -= JobBytes(it->w, it->h);
                    it = jobs_.erase(it);
                } else {
                    ++it;
                }
            }
            jobs_.push_front(makeJob(picture, r, step, aspect, want));
            queuedBytes_ += JobBytes(jobs_.front().w, jobs_.front().h);
        } else {
            jobs_.push_back(makeJob(picture, r, step, aspect, want));
            queuedBytes_ += JobBytes(jobs_.back().w, jobs_.back().h);
        }
    }
    r.pending.push_back(Key(step, aspect));
    cv_.notify_one();
}

SvgCache::Tex SvgCache::Get(const std::string& picture, float ppu, const SvgBox* visible, int aspect) {
    Rec* r = rec(picture);
    if (!r->pic.ok) return {};
    r->aheadWasted = false;
    if (r->getFrame != frame_) r->getFrame = frame_, r->gets = 0;
    ++r->gets;
    float cap = StepScale(r->pic, 60);
    float want = std::clamp(ppu, 1e-4f, cap);
    int step = std::min(StepFor(want), StepFor(cap));
    r->wanted = Key(step, aspect);
    const bool beyondCap = visible && ppu > cap * 1.1f;
    if (beyondCap || (visible && aspect == 0 && PartPays(r->pic, ppu, *visible))) {
        r->wanted = kWantedPart;
        // beyond the cap, or a big picture mostly off screen (a zoomed close-up, the open eye's
        // lids): the part on screen, with the whole picture only as a stand-in until it is
        // there (a coarse one when there is none), never made at full size for it (at the cap
        // a whole close-up is 36 MB, and it would come in beside the part)
        Tex t = getPart(picture, *r, ppu, *visible);
        if (t.tex) return t;
        Entry* near = nullptr;
        float nearDist = 1e9f;
        for (auto& e : r->entries) {
            if (e.part || (beyondCap && !opt_.async)) continue;  // (at once: the whole at the cap, below)
            float d = std::fabs(std::log2(e.scale / want));
            if (d < nearDist) { nearDist = d; near = &e; }
        }
        if (!near && (!beyondCap || opt_.async)) {
            Job j = makeJob(picture, *r, step, 0);
            int fewer = int(std::ceil(2.0 * std::log2(std::max(1.0, double(j.w) * double(j.h) / kQuickPixels))));
            j = makeJob(picture, *r, step - fewer, 0);
            if (SurfacePtr s = Rasterise(j)) {
                stats_.madeHere++;
                near = addEntry(*r, j, s.get(), Opacity(s.get()));
            }
        }
        if (near) {
            near->lastUsed = frame_;
            return {near->tex.get(), near->area, near->scale, near->opaque, near->w, near->h, near->opacity.get()};
        }
    }

    // a texture near enough to the size wanted serves as it is
    Entry* best = nullptr;
    float bestDist = 1e9f;
    for (auto& e : r->entries) {
        if (e.part || e.aspect != aspect || e.scale < want * 0.9f || e.scale > want * 1.6f) continue;
        float d = std::fabs(std::log2(e.scale / want));
        if (d < bestDist) { bestDist = d; best = &e; }
    }
    bool haveWhole = std::any_of(r->entries.begin(), r->entries.end(), [](const Entry& e) { return !e.part; });
    if (!best) {
        if (!opt_.async || !haveWhole) {
            Job j = makeJob(picture, *r, step, aspect);
            if (opt_.async && double(j.w) * double(j.h) > kQuickPixels) {
                // first sight of a big picture in a window: a smaller one at once (a step is
                // a quarter octave, so two steps halve the pixels), the exact one behind it
                int fewer = int(std::ceil(2.0 * std::log2(double(j.w) * double(j.h) / kQuickPixels)));
                request(picture, *r, step, aspect, true, want);
                j = makeJob(picture, *r, step - fewer, aspect);
            }
            SurfacePtr s = Rasterise(j);
            if (s) stats_.madeHere++;
            if (!s) {
                LogOnce("picture \"" + picture + "\" could not be rasterised: " + SDL_GetError());
                r->pic.ok = false;
                return {};
            }
            best = addEntry(*r, j, s.get(), Opacity(s.get()));
            if (!best) return {};
        } else {
            // the worker makes the new size; meanwhile the nearest one there is draws
            // (a larger one is preferred: downscaling stays sharp)
            request(picture, *r, step, aspect, true, want);
            for (auto& e : r->entries) {
                if (e.part) continue;
                float d = std::log2(e.scale / want);
                d = (d < 0 ? -d * 1.5f : d) + 0.25f * float(std::abs(e.aspect - aspect));
                if (d < bestDist) { bestDist = d; best = &e; }
            }
        }
    }
    if (!best) return {};
    best->lastUsed = frame_;
    return {best->tex.get(), best->area, best->scale, best->opaque, best->w, best->h, best->opacity.get()};
}

SvgCache::Tex SvgCache::getPart(const std::string& picture, Rec& r, float ppu, const SvgBox& visible, bool ahead) {
    const SvgBox& box = r.pic.box;
    float x0 = std::max(0.0f, visible.x), y0 = std::max(0.0f, visible.y);
    float x1 = std::min(box.w, visible.x + visible.w), y1 = std::min(box.h, visible.y + visible.h);
    if (x1 <= x0 || y1 <= y0) return {};
    SvgBox v{x0, y0, x1 - x0, y1 - y0};
    int step = StepFor(ppu);
    float side = float(opt_.maxTextureSide);
    // at the exact size it is drawn at (within the cap), so that drawn upright it lands texel
    // for pixel
    float scale = std::min(ppu, side / std::max(v.w, v.h));
    float want = scale;

    Entry* best = nullptr;
    float bestDist = 1e9f;
    for (auto& e : r.entries) {
        if (!e.part || e.scale < want * 0.9f || e.scale > want * 1.6f || !Contains(e.area, v)) continue;
        float d = std::fabs(std::log2(e.scale / want));
        if (d < bestDist) { bestDist = d; best = &e; }
    }
    if (!best) {
        // the part on screen and an eighth of its size on every side, within the picture and
        // within the cap
        // (the margins in whole pixels, so that its edges fall on whole pixels of the screen
        // where it is made: visible.x and .y are the screen's edge)
        float mw = std::min(v.w * kPartMargin, std::max(0.0f, (side / scale - v.w) * 0.5f));
        float mh = std::min(v.h * kPartMargin, std::max(0.0f, (side / scale - v.h) * 0.5f));
        SvgBox a{std::max(0.0f, visible.x - std::floor(mw * scale) / scale),
                 std::max(0.0f, visible.y - std::floor(mh * scale) / scale), 0, 0};
        a.w = std::min(box.w, v.x + v.w + mw) - a.x;
        a.h = std::min(box.h, v.y + v.h + mh) - a.y;
        Job j{picture, nullptr, step, 0, 0, scale, true, a};
        j.w = std::max(1, int(std::lround(a.w * scale)));
        j.h = std::max(1, int(std::lround(a.h * scale)));
        j.data = std::make_shared<const std::string>(Narrowed(*r.data, {box.x + a.x, box.y + a.y, a.w, a.h}, j.w, j.h));
        if (!opt_.async) {
            SurfacePtr s = Rasterise(j);
            if (!s) return {};
            stats_.madeHere++;
            best = addEntry(r, j, s.get(), Opacity(s.get()));
        } else {
            if (!r.partPending && (!ahead || roomAhead(JobBytes(j.w, j.h)))) {
                r.partPending = true;
                {
                    std::lock_guard<std::mutex> l(mu_);
                    queuedBytes_ += JobBytes(j.w, j.h);
                    // a part for now goes first; one for a view ahead waits its turn
                    if (ahead) jobs_.push_back(std::move(j));
                    else jobs_.push_front(std::move(j));
                }
                cv_.notify_one();
            }
            if (ahead) return {};
            // meanwhile: a part at another size that covers the view, or else the whole picture
            for (auto& e : r.entries) {
                if (!e.part || !Contains(e.area, v)) continue;
                float d = std::fabs(std::log2(e.scale / want));
                if (d < bestDist) { bestDist = d; best = &e; }
            }
        }
    }
    if (!best) return {};
    best->lastUsed = ahead ? std::max(best->lastUsed, frame_ - 1) : frame_;
    return {best->tex.get(), best->area, best->scale, best->opaque, best->w, best->h, best->opacity.get()};
}

bool SvgCache::roomAhead(size_t bytes) {
    size_t live = 0;
    for (auto& [name, r] : recs_)
        for (auto& e : r.entries)
            if (e.lastUsed + kLiveFrames >= frame_) live += e.bytes;
    std::lock_guard<std::mutex> l(mu_);
    // what is in flight counts twice: it is held twice while it becomes a texture, and the
    // room made for it then must not be the textures used lately (they would be asked for
    // again, made, and make room again, round and round)
    return live + 2 * (queuedBytes_ + bytes) <= opt_.budgetBytes;
}

void SvgCache::Prefetch(const std::string& picture, float ppu, int aspect) {
    if (!opt_.async) return;
    Rec* r = rec(picture);
    if (!r->pic.ok || r->pic.flat || r->aheadWasted) return;
    float cap = StepScale(r->pic, 60);
    float want = std::clamp(ppu, 1e-4f, cap);
    int step = std::min(StepFor(want), StepFor(cap));
    for (auto& e : r->entries)
        if (!e.part && e.aspect == aspect && e.scale >= want * 0.9f && e.scale <= want * 1.6f) {
            e.lastUsed = std::max(e.lastUsed, frame_ - 1);
            return;
        }
    if (std::find(r->pending.begin(), r->pending.end(), Key(step, aspect)) != r->pending.end()) return;
    const Job j = makeJob(picture, *r, step, aspect, want);
    if (!roomAhead(JobBytes(j.w, j.h))) return;
    request(picture, *r, step, aspect, false, want);
}

void SvgCache::PrefetchPart(const std::string& picture, float ppu, const SvgBox& visible) {
    if (!opt_.async) return;
    Rec* r = rec(picture);
    if (!r->pic.ok || r->pic.flat) return;
    // as Get decides: a part beyond the cap, or when a part pays; else the whole picture
    float cap = StepScale(r->pic, 60);
    if (ppu > cap * 1.1f || PartPays(r->pic, ppu, visible)) {
        getPart(picture, *r, ppu, visible, true);
        return;
    }
    Prefetch(picture, ppu, 0);
}

bool SvgCache::KnownOpaque(const std::string& picture) {
    Rec* r = rec(picture);
    return r->pic.ok && ((r->pic.flat && r->pic.a >= 1.0f) || r->opaque);
}

std::vector<std::string> SvgCache::Queued() {
    std::lock_guard<std::mutex> l(mu_);
    std::vector<std::string> names;
    for (const Job& j : jobs_) names.push_back(j.picture);
    return names;
}

void SvgCache::BeginFrame() {
    ++frame_;
    if (!opt_.async) return;
    // at most about 12 MB of finished pictures become textures in one frame (uploading is a
    // copy of every pixel, and on a software GL a full-screen one takes milliseconds); the rest
    // wait for the next frames
    std::vector<Done> done;
    size_t rest = 0;  // what stays in flight meanwhile: finished and not taken in, or in the making
    {
        std::lock_guard<std::mutex> l(mu_);
        size_t bytes = 0, n = 0;
        while (n < done_.size() && (n == 0 || bytes < kUploadBytesPerFrame)) {
            if (done_[n].surface) bytes += size_t(done_[n].surface->w) * size_t(done_[n].surface->h) * 4;
            ++n;
        }
        done.assign(std::make_move_iterator(done_.begin()), std::make_move_iterator(done_.begin() + long(n)));
        done_.erase(done_.begin(), done_.begin() + long(n));
        for (const Done& d : done) {
            queuedBytes_ -= JobBytes(d.job.w, d.job.h);
            finishedBytes_ -= JobBytes(d.job.w, d.job.h);
        }
        rest = finishedBytes_ + busyBytes_;
    }
    if (!done.empty()) cv_.notify_one();
    // room for them first, so that the textures they replace are not held beside them: what was
    // not drawn in the last frame goes. Each picture is held twice while it becomes a texture
    // (its pixels and the texture), so room for twice it is made, beside what is still in
    // flight: the budget holds then too.
    size_t incoming = 0;
    for (const Done& d : done)
        if (d.surface) incoming += JobBytes(d.surface->w, d.surface->h);
    const size_t room = 2 * incoming + rest;
    if (incoming > 0 && stats_.bytes + room > opt_.budgetBytes)
        evictTo(opt_.budgetBytes > room ? opt_.budgetBytes - room : 0, frame_ - 1);
    size_t waiting = incoming;  // pixels taken in and not yet freed
    for (auto& d : done) {
        if (d.surface) stats_.uploaded += JobBytes(d.surface->w, d.surface->h);
        auto it = recs_.find(d.job.picture);
        if (it != recs_.end()) {
            // what a single sprite drew in the last frame while it waited for this picture (a
            // stand-in: another size, another squash, the whole for a part) goes before this
            // one becomes a texture, instead of after: the two are not held at once. (A picture
            // that more sprites drew keeps its other sizes: they may be theirs.)
            Rec& r = it->second;
            const int key = d.job.part ? kWantedPart : Key(d.job.step, d.job.aspect);
            if (d.surface && r.getFrame + 1 == frame_ && r.gets == 1 && r.wanted == key &&
                (d.job.part || !ready(r, d.job)))
                dropEntries(r);
            // what was asked for lately counts as used when it comes, so it is not the first
            // texture evicted before it is ever drawn
            Entry* e = nullptr;
            if (d.job.part) {
                it->second.partPending = false;
                if (d.surface) e = addEntry(it->second, d.job, d.surface.get(), d.opacity);
            } else {
                std::erase(it->second.pending, Key(d.job.step, d.job.aspect));
                if (d.surface && !ready(it->second, d.job))
                    e = addEntry(it->second, d.job, d.surface.get(), d.opacity);
            }
            if (e) e->lastUsed = frame_ - 1;
        }
        held(stats_.bytes + waiting + rest);
        if (d.surface) waiting -= JobBytes(d.surface->w, d.surface->h);
        d.surface.reset();  // its pixels are in the texture now, not held beside the next ones
    }
}

void SvgCache::dropEntries(Rec& r) {
    for (const Entry& e : r.entries) {
        stats_.bytes -= e.bytes;
        stats_.textures--;
        stats_.evicted++;
    }
    r.entries.clear();
}

void SvgCache::held(size_t bytes) { stats_.heldMost = std::max(stats_.heldMost, bytes); }

void SvgCache::EndFrame() {
    // the pictures the worker is making and those finished and not yet taken in count in the
    // budget: the textures will make room for them anyway, and meanwhile both would be held
    // (and the one it takes next)
    size_t inFlight = 0, next = 0;
    if (opt_.async) {
        std::lock_guard<std::mutex> l(mu_);
        inFlight = finishedBytes_ + busyBytes_;
        if (!jobs_.empty() && !held_) next = JobBytes(jobs_.front().w, jobs_.front().h);
    }
    const size_t room = inFlight + next;
    evictTo(opt_.budgetBytes > room ? opt_.budgetBytes - room : 0, frame_);
    held(stats_.bytes + inFlight);
}

void SvgCache::evictTo(size_t bytes, uint64_t keepFrom) {
    const uint64_t evictedBefore = stats_.evicted;
    while (stats_.bytes > bytes) {
        Rec* victimRec = nullptr;
        size_t victim = 0;
        uint64_t oldest = keepFrom;
        for (auto& [name, r] : recs_)
            for (size_t i = 0; i < r.entries.size(); ++i)
                if (r.entries[i].lastUsed < oldest) {
                    oldest = r.entries[i].lastUsed;
                    victimRec = &r;
                    victim = i;
                }
        if (!victimRec) break;  // everything left was drawn since keepFrom
        Entry& e = victimRec->entries[victim];
        if (e.lastUsed == 0) victimRec->aheadWasted = true;
        stats_.bytes -= e.bytes;
        stats_.textures--;
        stats_.evicted++;
        victimRec->entries.erase(victimRec->entries.begin() + long(victim));
    }
#ifdef __GLIBC__
    // what the evicted textures held goes back to the system, not into the allocator's free lists
    if (stats_.evicted != evictedBefore) malloc_trim(0);
#endif
}

void SvgCache::Release() {
    {
        std::lock_guard<std::mutex> l(mu_);
        held_ = false;
    }
    cv_.notify_all();
}

void SvgCache::Hold() {
    std::lock_guard<std::mutex> l(mu_);
    held_ = true;
}

void SvgCache::WaitIdle() {
    if (!opt_.async) return;
    Release();
    std::unique_lock<std::mutex> l(mu_);
    draining_ = true;  // nobody takes the finished pictures in meanwhile: no cap on them
    cv_.notify_all();
    idleCv_.wait(l, [this] { return jobs_.empty() && !busy_; });
    draining_ = false;
}

void SvgCache::Clear() {
    {
        std::unique_lock<std::mutex> l(mu_);
        jobs_.clear();
        idleCv_.wait(l, [this] { return !busy_; });
        done_.clear();
        queuedBytes_ = 0;
        finishedBytes_ = 0;
    }
    recs_.clear();
    stats_.bytes = 0;
    stats_.textures = 0;
}

void SvgCache::Forget() {
    for (auto& [name, r] : recs_) {
        for (auto& e : r.entries) (void)e.tex.release();
        r.entries.clear();
    }
    stats_.bytes = 0;
    stats_.textures = 0;
}

void SvgCache::worker() {
    std::unique_lock<std::mutex> l(mu_);
    for (;;) {
        cv_.wait(l, [this] {
            return quit_ || (!jobs_.empty() && !held_ && (draining_ || finishedBytes_ < kFinishedBytesCap));
        });
        if (quit_) return;
        Job j = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        busyBytes_ = JobBytes(j.w, j.h);
        l.unlock();
        SurfacePtr s = Rasterise(j);
        std::shared_ptr<const OpaqueMap> opacity = Opacity(s.get());
        l.lock();
        busyBytes_ = 0;
        finishedBytes_ += JobBytes(j.w, j.h);
        done_.push_back({std::move(j), std::move(s), std::move(opacity)});
        busy_ = false;
        idleCv_.notify_all();
    }
}

}  // namespace engine
