// Texts laid out and rendered with SDL_ttf (HarfBuzz shaping) at their on-screen pixel size.
//
// Each language has a list of font faces: its own first, then faces that fill in what it
// lacks (the Thai face has no Latin letters, digits or most punctuation, so Noto Sans fills
// in). A line is cut into runs by the face that has their characters, each run shaped on its
// own, the runs sharing one baseline. Lines wrap inside the box width: at spaces, between
// CJK characters (not before closing punctuation), and inside a word only when the word alone
// is wider than the box (never inside a character cluster). "\n" always breaks.
//
// The rendered text is white with the glyph coverage as alpha; the colour (alpha included)
// is applied when drawing, so a fading text reuses its texture. Textures are cached by
// (string, pixel size, faces, wrap width, alignment), within a byte budget, least recently
// used first out, never one drawn in the current frame.
#pragma once
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/sdl/Handles.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
    std::string file;
    long index = 0;  // the face inside a collection (.ttc)
    bool operator==(const FontFace&) const = default;
};

// The faces of a language, its own first; an unknown code gets the Latin faces.
const std::vector<FontFace>& FontFacesForLanguage(const std::string& code);

// The family name of a language's own face ("Noto Sans CJK KR").
std::string FontFamilyOf(const std::string& code);

// Opens SDL_ttf once per process; false when it cannot be started.
bool EnsureTtf();

// Lays out and renders a text into a surface (white, alpha = coverage); nullptr for an empty
// text or when no font opens. wrapPx <= 0: no wrapping.
SurfacePtr RenderTextSurface(const std::string& utf8, const std::string& lang, int pixelSize, int wrapPx,
                               TextAlign align);

// The width and height in pixels of a text laid out as RenderTextSurface lays it out (0, 0 for
// an empty text or when no font opens): what a box must hold for the text to fit.
struct TextExtent {
    int w = 0, h = 0;
};
TextExtent MeasureText(const std::string& utf8, const std::string& lang, int pixelSize, int wrapPx);

class TextCache {
public:
    struct Image {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
    };
    explicit TextCache(SDL_Renderer* r, size_t budgetBytes = size_t(24) << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    Image Get(const std::string& utf8, const std::string& lang, int pixelSize, int wrapPx, TextAlign align);
    void BeginFrame() { ++frame_; }
    void EndFrame();
    void Clear();
    void Forget();  // drops every texture without destroying it (the renderer is gone)

    size_t bytes() const { return bytes_; }
    size_t count() const { return entries_.size(); }
    uint64_t rendered() const { return rendered_; }

private:
    struct Entry {
        TexturePtr tex;
        Image img;  // tex, with its size
        size_t bytes = 0;
        uint64_t lastUsed = 0;
    };
    SDL_Renderer* ren_;
    size_t budget_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    uint64_t rendered_ = 0;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
