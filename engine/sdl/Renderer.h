// Drawing the world with SDL: sprites from SVG art rasterised at their on-screen size, texts in
// every script of the game, the letterboxed viewport, and PNG screenshots.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class World;
class SvgCache;
class TextCache;

// What the last frame drew.
struct FrameStats {
    int sprites = 0;   // sprites drawn
    int texts = 0;     // texts drawn
    int culled = 0;    // sprites and texts skipped as off screen
    int batches = 0;   // geometry calls
    int hidden = 0;    // sprites and texts not drawn: under an opaque picture that covers the view
    double copiedPixels = 0;   // pixels filled by opaque pictures (no blending)
    double blendedPixels = 0;  // pixels blended
    double exactPixels = 0;    // of either, pixels drawn texel for pixel (sampled, not filtered)
};

// One geometry call of a recorded frame, as the renderer made it: the texture (nullptr: a filled
// shape in the renderer's draw blend mode), the clip rectangle, the vertices (laid out as
// SDL_Vertex) and their indices. For benchmarks that replay a real frame with plain SDL.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};
struct DrawCall {
    SDL_Texture* texture = nullptr;
    int blend = 0;                 // SDL_BlendMode of a call without a texture
    int clip[4] = {0, 0, 0, 0};    // x, y, w, h; w = 0: no clip
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
};

struct RenderOptions {
    bool asyncArt = false;                    // rasterise new art sizes on a worker thread
    size_t artBudgetBytes = size_t(64) << 20;  // art textures kept, least recently used out
    int maxTextureSide = 4096;                // the largest art texture, in pixels
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // A window with SDL's accelerated renderer (falls back to software); nullptr without a display.
    static std::unique_ptr<Renderer> CreateWindowed(const std::string& title, int w, int h, bool fullScreen);
    // An off-screen software renderer for headless screenshots.
    static std::unique_ptr<Renderer> CreateHeadless(int w, int h);
    static std::unique_ptr<Renderer> CreateHeadless(int w, int h, const RenderOptions& options);

    virtual void Draw(World& world) = 0;           // draws and presents one frame
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;  // the last drawn frame
    virtual void SetResolution(int w, int h, bool fullScreen) = 0;
    virtual void ToggleFullScreen() = 0;
    virtual int width() const = 0;                 // output size in pixels
    virtual int height() const = 0;
    virtual SDL_Window* window() const = 0;        // nullptr when headless
    virtual void SetLanguage(const std::string& code) = 0;  // the font of texts without their own

    // The last drawn frame as RGBA bytes, rows from the top.
    virtual bool ReadFrame(std::vector<uint8_t>& rgba, int& w, int& h) = 0;
    // Rasterises, in the background, the art of every sprite of the world (active or not) at
    // its present on-screen size, so switching an object on later does not wait for its art.
    // Draw does it by itself for each new scene.
    virtual void Prewarm(World& world) = 0;
    virtual const FrameStats& stats() const = 0;
    // The geometry calls of the next Draw go to `calls` (emptied first); nullptr stops. When
    // nothing records, the renderer does no more than test the pointer once a call.
    virtual void RecordNextFrame(std::vector<DrawCall>* calls) = 0;
    virtual SvgCache& svgCache() = 0;
    virtual TextCache& textCache() = 0;
};

// The font file of a language ("en", "ko", "ja", "zh-Hans", "zh-Hant", "th", ...).
std::string FontFileForLanguage(const std::string& code);
// True when the font of that language has a glyph for every character of the UTF-8 text;
// otherwise `missing` gets the first missing code point.
bool FontHasGlyphs(const std::string& code, const std::string& utf8, unsigned& missing);

}  // namespace engine
