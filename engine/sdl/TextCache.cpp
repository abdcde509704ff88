/*
 * Turns strings into white textures and keeps them for later frames. A text is split into
 * paragraphs and lines, each line into runs that one font can draw, and the drawn runs are merged
 * into a single ARGB surface that becomes the texture. Measuring, wrapping and drawing share the
 * open fonts in one store, which starts SDL_ttf the first time a font is needed. Because those
 * fonts are shared, the script is set on a font again before a run is measured or drawn. Get
 * stamps an entry with the current frame, and EndFrame relies on that stamp to choose what to drop
 * once the byte budget is exceeded.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <tuple>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/sdl/Renderer.h"

namespace engine {

namespace {

// The first directory holding the file wins. When none does, a path in the first directory is
// returned all the same, so the failure shows up in OpenFont, which logs that path.
std::string FindFontFile(const std::string& name) {
    static const char* dirs[] = {"/usr/share/fonts/truetype/noto/", "/usr/share/fonts/opentype/noto/",
                                 "/usr/share/fonts/truetype/", "/usr/share/fonts/opentype/",
                                 "/usr/local/share/fonts/"};
    for (const char* d : dirs) {
        std::string p = std::string(d) + name;
        if (FileExists(p)) return p;
    }
    return std::string(dirs[0]) + name;
}

// Faces inside the CJK collection, in its order (fc-list -f '%{index} %{family}').
enum CjkFace { kCjkJP = 0, kCjkKR = 1, kCjkSC = 2, kCjkTC = 3 };

// The four CJK faces share one collection file and differ only in their index, so both file and
// index are needed to identify a face.
struct Faces {
    FontFace latin, thai, kr, jp, sc, tc;
    Faces() {
        latin = {FindFontFile("NotoSans-Regular.ttf"), 0};
        thai = {FindFontFile("NotoSansThai-Regular.ttf"), 0};
        std::string cjk = FindFontFile("NotoSansCJK-Regular.ttc");
        kr = {cjk, kCjkKR};
        jp = {cjk, kCjkJP};
        sc = {cjk, kCjkSC};
        tc = {cjk, kCjkTC};
    }
};

const Faces& TheFaces() {
    static Faces f;
    return f;
}

// One open font per (face, pixel size), kept for the life of the process; the number of
// sizes in use is small (a few text sizes times the window sizes seen).
struct FontStore {
    std::map<std::tuple<std::string, long, int>, FontPtr> fonts;  // null: the face did not open
    ~FontStore() {
        fonts.clear();  // every font closes before the library does
        if (TTF_WasInit()) TTF_Quit();
    }
};

// The store owns the font; callers borrow the pointer. A face that fails to open is stored as
// null, so later calls return at once without trying the file again. A failed library start is not
// stored here, since EnsureTtf remembers it.
TTF_Font* OpenFont(const FontFace& face, int px) {
    static FontStore store;
    auto& fonts = store.fonts;
    auto key = std::make_tuple(face.file, face.index, px);
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second.get();
    if (!EnsureTtf()) return nullptr;
    FontPtr f(TTF_OpenFontIndex(face.file.c_str(), px, face.index));
    if (!f) LogOnce("font " + face.file + " not opened: " + TTF_GetError());
    else TTF_SetFontDirection(f.get(), TTF_DIRECTION_LTR);
    return (fonts[key] = std::move(f)).get();
}

// Layout works on indices of these; at and len lead back to the original bytes, so nothing has to
// be encoded again for SDL_ttf.
struct Cp {
    char32_t c;
    size_t at, len;  // bytes in the UTF-8 text
};

// Every byte ends up in exactly one Cp, so byte ranges taken from the result have no gaps. A
// malformed byte becomes U+FFFD with length 1, which also keeps the loop advancing.
std::vector<Cp> Decode(const std::string& s) {
    std::vector<Cp> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
        char32_t c = 0xFFFD;
        if (n == 0 || i + n > s.size()) {
            n = 1;
        } else if (n == 1) {
            c = b;
        } else {
            // The mask keeps the payload bits of the lead byte. For E0 B8 81, n is 3 and the mask
            // 0x0F, giving 0; the next two bytes add 0x38 and 0x01, giving 0x0E01.
            c = b & (0x7F >> n);
            bool ok = true;
            for (size_t k = 1; k < n; ++k) {
                unsigned char cb = static_cast<unsigned char>(s[i + k]);
                if ((cb & 0xC0) != 0x80) { ok = false; break; }
                c = (c << 6) | (cb & 0x3F);
            }
            // Only the lead byte is given up, so a valid character starting right after it is
            // still decoded.
            if (!ok) { c = 0xFFFD; n = 1; }
        }
        out.push_back({c, i, n});
        i += n;
    }
    return out;
}

// Code points that belong to the one before them: combining marks, Thai upper and lower vowels and
// tone marks, zero-width characters, variation selectors and kana voicing marks. FacesOf tries to
// keep them on their base's font, and ClusterBoundary refuses a cut before them.
bool IsMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x200B && c <= 0x200D) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3099 || c == 0x309A;
}

// The no-break space U+00A0 is left out, so it is not trimmed at a line's end and does not by
// itself permit a break.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Hangul is not in these ranges, so Korean text wraps at its spaces rather than between syllables.
// U+3000 is skipped because IsSpace handles it.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3001 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Characters kept off the start of a line when breaking beside CJK text: closing brackets, stops,
// small kana and the long vowel mark.
bool IsClosing(char32_t c) {
    static const char32_t k[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0x300D, 0x300F, 0xFF09,
                                 0x3009, 0x300B, 0x3011, 0x30FC, 0x30FB, 0x2026, 0xFF1A, 0xFF1B, 0x3015,
                                 0x3063, 0x30C3, 0x3083, 0x3085, 0x3087, 0x30E3, 0x30E5, 0x30E7,
                                 '.', ',', '!', '?', ':', ';', ')', ']'};
    return std::find(std::begin(k), std::end(k), c) != std::end(k);
}

bool IsOpening(char32_t c) {
    return c == 0x300C || c == 0x300E || c == 0xFF08 || c == 0x3008 || c == 0x300A || c == 0x3010 ||
           c == 0x3014 || c == '(' || c == '[';
}

// Thai vowels written before the consonant they follow in speech: never end a line on one.
bool IsThaiLeading(char32_t c) { return c >= 0x0E40 && c <= 0x0E44; }

// The first character with a known script decides for the whole range; digits and punctuation are
// passed over, so "12 кг" gives Cyrl. Kana must be tested before IsCjk, whose ranges include it. A
// range with no such character gets Zyyy, the code for common characters.
const char* ScriptOf(const std::vector<Cp>& cps, size_t b, size_t e) {
    for (size_t i = b; i < e; ++i) {
        char32_t c = cps[i].c;
        if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
        if (c >= 0x0400 && c <= 0x052F) return "Cyrl";
        if ((c >= 0xAC00 && c <= 0xD7AF) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F))
            return "Hang";
        if (c >= 0x3040 && c <= 0x30FF) return "Hira";
        if (IsCjk(c)) return "Hani";
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0x24F) ||
            (c >= 0x1E00 && c <= 0x1EFF))
            return "Latn";
    }
    return "Zyyy";
}

// The fonts of one language at one size, in order of preference. Faces that do not open are left
// out, so a face number here is a position in fonts_, not in the list passed in. Check ok() first:
// the other methods index fonts_ without testing for an empty list.
class Layout {
public:
    Layout(const std::vector<FontFace>& faces, int px) {
        for (auto& f : faces) {
            TTF_Font* font = OpenFont(f, px);
            if (font) fonts_.push_back(font);
        }
    }
    bool ok() const { return !fonts_.empty(); }

    // the face of every code point: the first that has it; a mark stays with its base
    std::vector<int> FacesOf(const std::vector<Cp>& cps) const {
        std::vector<int> out(cps.size(), 0);
        for (size_t i = 0; i < cps.size(); ++i) {
            // A character that no font has stays with font 0, so it still belongs to a run.
            int f = 0;
            if (IsMark(cps[i].c) && i > 0 && TTF_GlyphIsProvided32(fonts_[size_t(out[i - 1])], cps[i].c)) {
                f = out[i - 1];
            } else {
                for (size_t k = 0; k < fonts_.size(); ++k)
                    if (TTF_GlyphIsProvided32(fonts_[k], cps[i].c)) { f = int(k); break; }
            }
            out[i] = f;
        }
        return out;
    }

    struct Run { int face; size_t b, e; };  // code point range
    // Joins neighbours with the same face: faces 0 0 1 1 0 give the ranges [0,2), [2,4) and [4,5).
    std::vector<Run> Runs(const std::vector<int>& faces, size_t b, size_t e) const {
        std::vector<Run> runs;
        for (size_t i = b; i < e; ++i) {
            if (runs.empty() || runs.back().face != faces[i]) runs.push_back({faces[i], i, i + 1});
            else runs.back().e = i + 1;
        }
        return runs;
    }

    std::string Bytes(const std::string& s, const std::vector<Cp>& cps, size_t b, size_t e) const {
        // An empty range has to leave early, since cps[e - 1] would be out of bounds when e is 0.
        if (b >= e) return {};
        return s.substr(cps[b].at, cps[e - 1].at + cps[e - 1].len - cps[b].at);
    }

    // Adds up the widths run by run, the way RenderTextSurface later places them side by side, so
    // wrapping decisions follow the same division into runs as the drawing.
    int Width(const std::string& s, const std::vector<Cp>& cps, const std::vector<int>& faces, size_t b,
              size_t e) const {
        int total = 0;
        for (auto& r : Runs(faces, b, e)) {
            int w = 0, h = 0;
            TTF_Font* f = fonts_[size_t(r.face)];
            TTF_SetFontScriptName(f, ScriptOf(cps, r.b, r.e));
            TTF_SizeUTF8(f, Bytes(s, cps, r.b, r.e).c_str(), &w, &h);
            total += w;
        }
        return total;
    }

    TTF_Font* font(int i) const { return fonts_[size_t(i)]; }
    size_t count() const { return fonts_.size(); }

private:
    // Borrowed from the store in OpenFont, which keeps them open; never closed here.
    std::vector<TTF_Font*> fonts_;
};

struct Line {
    size_t b, e;  // code points of one paragraph
    size_t para;
};

// A range of nothing but spaces comes back as b, which callers see as an empty line.
size_t TrimRight(const std::vector<Cp>& cps, size_t b, size_t e) {
    while (e > b && IsSpace(cps[e - 1].c)) --e;
    return e;
}

// Whether a word may be cut before code point k: not before a mark, nor after a leading Thai
// vowel. k must be at least 1, as cps[k - 1] is read.
bool ClusterBoundary(const std::vector<Cp>& cps, size_t k) {
    return k >= cps.size() || (!IsMark(cps[k].c) && !IsThaiLeading(cps[k - 1].c));
}

// Whether a line may end just before code point k, which must be at least 1. In "ab cd" that is
// true for k = 3, after the space, and false for k = 2; TrimRight then removes the space from the
// line.
bool BreakAllowed(const std::vector<Cp>& cps, size_t k) {
    if (k >= cps.size()) return true;
    char32_t a = cps[k - 1].c, b = cps[k].c;
    if (IsSpace(a) && !IsSpace(b)) return true;
    if (a == 0x200B) return true;
    // In 「日本」 this permits a break between the two ideographs, but not after the opening bracket
    // or before the closing one.
    if ((IsCjk(a) || IsCjk(b)) && !IsSpace(b) && !IsClosing(b) && !IsOpening(a) && !IsMark(b)) return true;
    return false;
}

}  // namespace

// The outcome of the first call is kept, so a failed start is logged once and not tried again. A
// library already started elsewhere is accepted as it is.
bool EnsureTtf() {
    static int state = 0;  // 0 not tried, 1 up, -1 failed
    if (state == 0) {
        state = (TTF_WasInit() || TTF_Init() == 0) ? 1 : -1;
        if (state < 0) Log(std::string("SDL_ttf not started: ") + TTF_GetError());
    }
    return state > 0;
}

// Codes are compared whole, and any not listed here get the Latin face. The order within a list is
// the order of fallback: Thai text takes Latin letters from the second face only where the first
// lacks them. No list is empty, so callers may use front().
const std::vector<FontFace>& FontFacesForLanguage(const std::string& code) {
    const Faces& f = TheFaces();
    static const std::vector<FontFace> latin{f.latin}, thai{f.thai, f.latin}, kr{f.kr}, jp{f.jp}, sc{f.sc},
        tc{f.tc};
    if (code == "th") return thai;
    if (code == "ko") return kr;
    if (code == "ja") return jp;
    if (code == "zh-Hans" || code == "zh-CN" || code == "zh") return sc;
    if (code == "zh-Hant" || code == "zh-TW" || code == "zh-HK") return tc;
    return latin;
}

std::string FontFamilyOf(const std::string& code) {
    // A font needs some size to be opened; the family name does not depend on it.
    TTF_Font* f = OpenFont(FontFacesForLanguage(code).front(), 16);
    const char* name = f ? TTF_FontFaceFamilyName(f) : nullptr;
    return name ? name : "";
}

std::string FontFileForLanguage(const std::string& code) { return FontFacesForLanguage(code).front().file; }

// Checks the language's fonts in the same way drawing would fall back through them. missing is
// written only when the result is false, with the first code point not found. With no font open,
// the first printable character counts as missing.
bool FontHasGlyphs(const std::string& code, const std::string& utf8, unsigned& missing) {
    std::vector<TTF_Font*> fonts;
    for (auto& face : FontFacesForLanguage(code))
        if (TTF_Font* f = OpenFont(face, 16)) fonts.push_back(f);
    for (const Cp& cp : Decode(utf8)) {
        if (cp.c < 0x20 || cp.c == 0x7F) continue;  // line breaks and tabs need no glyph
        bool found = false;
        for (TTF_Font* f : fonts)
            if (TTF_GlyphIsProvided32(f, cp.c)) { found = true; break; }
        if (!found) {
            missing = unsigned(cp.c);
            return false;
        }
    }
    return true;
}

// Returns null for empty text, when no font opens, or when the surface cannot be made. A wrapPx of
// 0 or less turns wrapping off. The glyphs are white and their coverage is in the alpha channel.
SurfacePtr RenderTextSurface(const std::string& utf8, const std::string& lang, int px, int wrapPx,
                               TextAlign align) {
    if (utf8.empty()) return nullptr;
    px = std::clamp(px, 1, 1024);
    Layout lay(FontFacesForLanguage(lang), px);
    if (!lay.ok()) return nullptr;

    // paragraphs, then lines
    std::vector<std::string> paras;
    {
        // Blank paragraphs are kept and later take a full line of height: "a\n\nb" gives three
        // lines.
        size_t start = 0;
        for (;;) {
            size_t nl = utf8.find('\n', start);
            std::string p = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
            // Text with CRLF line ends is laid out like text with LF alone.
            std::erase(p, '\r');
            paras.push_back(std::move(p));
            if (nl == std::string::npos) break;
            start = nl + 1;
        }
    }
    std::vector<std::vector<Cp>> cpsOf;
    std::vector<std::vector<int>> facesOf;
    std::vector<Line> lines;
    for (size_t pi = 0; pi < paras.size(); ++pi) {
        const std::string& s = paras[pi];
        cpsOf.push_back(Decode(s));
        const auto& cps = cpsOf.back();
        facesOf.push_back(lay.FacesOf(cps));
        const auto& faces = facesOf.back();
        size_t n = cps.size();
        // Trailing spaces are not counted, so they cannot push a fitting paragraph onto a second
        // line.
        if (wrapPx <= 0 || lay.Width(s, cps, faces, 0, TrimRight(cps, 0, n)) <= wrapPx) {
            lines.push_back({0, TrimRight(cps, 0, n), pi});
            continue;
        }
        size_t start = 0;
        while (start < n) {
            size_t best = 0;
            // Takes the furthest break that still fits. With a wrap of 100 and "aaa bbb ccc"
            // measuring 40, 85 and 130 at its breaks, best ends at 8, the line holds "aaa bbb",
            // and the next starts at "ccc".
            for (size_t k = start + 1; k <= n; ++k) {
                if (!BreakAllowed(cps, k)) continue;
                size_t e = TrimRight(cps, start, k);
                // A break with only spaces before it would make an empty line.
                if (e == start) continue;
                if (lay.Width(s, cps, faces, start, e) <= wrapPx) best = k;
                else break;
            }
            if (best == 0) {
                // one word wider than the box: cut it between clusters
                for (size_t k = start + 1; k <= n; ++k) {
                    if (!ClusterBoundary(cps, k)) continue;
                    int w = lay.Width(s, cps, faces, start, k);
                    // Accepting the first cluster even when it is too wide guarantees that start
                    // moves on; otherwise a very narrow box would loop forever.
                    if (w <= wrapPx || best == 0) best = k;  // at least one cluster a line
                    if (w > wrapPx) break;
                }
                if (best == 0) best = n;
            }
            lines.push_back({start, TrimRight(cps, start, best), pi});
            // Spaces at the wrap belong to neither line, whereas those at the start of a paragraph
            // are kept.
            start = best;
            while (start < n && IsSpace(cps[start].c)) ++start;
        }
    }

    // Taken over all the language's fonts, used or not, so the line height does not change with
    // the characters a text happens to contain.
    int lineSkip = 0, ascent = 0;
    for (size_t i = 0; i < lay.count(); ++i) {
        lineSkip = std::max(lineSkip, TTF_FontLineSkip(lay.font(int(i))));
        ascent = std::max(ascent, TTF_FontAscent(lay.font(int(i))));
    }

    // render the runs of every line
    struct Piece { SurfacePtr s; int x, y; size_t line; };
    std::vector<Piece> pieces;
    std::vector<int> lineW(lines.size(), 0);
    const SDL_Color white{255, 255, 255, 255};
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& ln = lines[li];
        const auto& cps = cpsOf[ln.para];
        int x = 0;
        for (auto& r : lay.Runs(facesOf[ln.para], ln.b, ln.e)) {
            TTF_Font* f = lay.font(r.face);
            TTF_SetFontScriptName(f, ScriptOf(cps, r.b, r.e));
            std::string bytes = lay.Bytes(paras[ln.para], cps, r.b, r.e);
            SurfacePtr s(TTF_RenderUTF8_Blended(f, bytes.c_str(), white));
            // A run that cannot be drawn is skipped and takes no width; the rest of the line
            // closes up.
            if (!s) continue;
            // The merging loop below reads 32-bit pixels with alpha in the top byte.
            if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
                s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
                if (!s) continue;
            }
            // Read before the surface is moved into the piece.
            const int w = s->w;
            // Puts fonts of different ascent on one baseline. With a line skip of 40, a largest
            // ascent of 30 and this font's 26, a run on the second line starts at 44, and its
            // baseline falls at 70, the same as 40 + 30.
            pieces.push_back({std::move(s), x, int(li) * lineSkip + ascent - TTF_FontAscent(f), li});
            x += w;
        }
        lineW[li] = x;
    }
    // At least 1, so a text of blank lines still gives a valid surface. The width is that of the
    // widest line, not wrapPx.
    int W = 1;
    for (int w : lineW) W = std::max(W, w);
    int H = std::max(1, int(lines.size()) * lineSkip);
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out) return nullptr;
    // white everywhere, so filtering at the glyph edges never pulls in a dark colour
    SDL_FillRect(out.get(), nullptr, 0x00FFFFFFu);
    // place the pieces, each line shifted by its alignment; coverage is combined by max, so a
    // tall run reaching into the next line never erases it
    for (Piece& p : pieces) {
        // Alignment is relative to the widest line: with W at 100, a line of 60 moves by 40 for
        // right and 20 for centre.
        int dx = align == TextAlign::Left ? 0 : align == TextAlign::Right ? W - lineW[p.line] : (W - lineW[p.line]) / 2;
        const SDL_Surface* s = p.s.get();
        for (int y = 0; y < s->h; ++y) {
            int ty = p.y + y;
            if (ty < 0 || ty >= H) continue;
            // Rows are found through the pitch, in bytes, because a surface row may be longer than
            // its pixels.
            const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            Uint32* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + ty * out->pitch);
            for (int x = 0; x < s->w; ++x) {
                int tx = dx + p.x + x;
                if (tx < 0 || tx >= W) continue;
                Uint32 a = src[x] >> 24;
                if (a > (dst[tx] >> 24)) dst[tx] = (a << 24) | 0x00FFFFFFu;
            }
        }
    }
    return out;
}

TextCache::TextCache(SDL_Renderer* r, size_t budgetBytes) : ren_(r), budget_(budgetBytes) {}

TextCache::~TextCache() { Clear(); }

// Destroys the textures, so images handed out by Get are no longer valid. It has to happen while
// the renderer exists; once that is gone, Forget must be called instead, before the destructor
// gets here.
void TextCache::Clear() {
    entries_.clear();
    bytes_ = 0;
}

// release() gives up each texture without destroying it, so erasing the entries afterwards does
// not touch SDL.
void TextCache::Forget() {
    for (auto& [k, e] : entries_) (void)e.tex.release();
    entries_.clear();
    bytes_ = 0;
}

// Lays out and draws the text in full to learn its size, so it agrees with what Get produces, but
// it costs a rendering on every call. Alignment does not affect the size. A text that cannot be
// rendered leaves the default extent.
TextExtent MeasureText(const std::string& utf8, const std::string& lang, int px, int wrapPx) {
    TextExtent e;
    if (SurfacePtr s = RenderTextSurface(utf8, lang, px, wrapPx, TextAlign::Left)) e = {s->w, s->h};
    return e;
}

// The returned image borrows the entry's texture and is valid until that entry is evicted or the
// cache emptied. A text that fails to render is stored too, with an empty image, so it is not
// attempted again while its entry stays.
TextCache::Image TextCache::Get(const std::string& utf8, const std::string& lang, int px, int wrapPx,
                                TextAlign align) {
    const auto& faces = FontFacesForLanguage(lang);
    std::string key = utf8;
    key += '\x1f';
    // The key holds the first face rather than the language code, so languages sharing a face list
    // share textures. Size, wrap and alignment are included because each can change the pixels.
    key += faces.front().file + "#" + std::to_string(faces.front().index) + "#" + std::to_string(px) + "#" +
           std::to_string(wrapPx) + "#" + std::to_string(int(align));
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.img;
    }
    Entry e;
    e.lastUsed = frame_;
    if (SurfacePtr s = RenderTextSurface(utf8, lang, px, wrapPx, align)) {
        e.tex.reset(SDL_CreateTextureFromSurface(ren_, s.get()));
        if (e.tex) {
            SDL_SetTextureBlendMode(e.tex.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(e.tex.get(), SDL_ScaleModeLinear);
            e.img = {e.tex.get(), s->w, s->h};
            // Four bytes a pixel: a text of 200 x 50 counts as 40,000 bytes.
            e.bytes = size_t(s->w) * size_t(s->h) * 4;
        }
    }
    ++rendered_;
    bytes_ += e.bytes;
    return entries_.emplace(std::move(key), std::move(e)).first->second.img;
}

// Drops the least recently used texts until the budget is met. With a budget of 100 and entries of
// 60, 50 and 30 last used in frames 7, 8 and 9, in frame 9 the 60 goes and the remaining 80 fit.
void TextCache::EndFrame() {
    bool evicted = false;
    while (bytes_ > budget_) {
        auto victim = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastUsed < frame_ && (victim == entries_.end() || it->second.lastUsed < victim->second.lastUsed))
                victim = it;
        // Everything left was used in this frame and is kept, even over budget; without this exit
        // the loop would not end.
        if (victim == entries_.end()) break;
        bytes_ -= victim->second.bytes;
        entries_.erase(victim);
        evicted = true;
    }
#ifdef __GLIBC__
    // as the art cache does: what the evicted texts held goes back to the system
    if (evicted) malloc_trim(0);
#endif
}

}  // namespace engine
