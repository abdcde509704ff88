// Drawing: sprites where the world puts them, upright, in draw order, tinted; rotation and
// foreshortening; culling; the letterboxed viewport; texts; the art cache's sizes and budget.
// Everything is drawn headless by SDL's software renderer and read back pixel by pixel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/World.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/SvgCache.h"
#include "engine/sdl/TextCache.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Rgba {
    int r, g, b, a;
};

struct Frame {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    Rgba at(int x, int y) const {
        const uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
    bool ink(int x, int y) const {
        Rgba c = at(x, y);
        return c.r + c.g + c.b > 60;
    }
};

::testing::AssertionResult Near(Rgba got, Rgba want, int tol = 4) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want (" << want.r
                                         << "," << want.g << "," << want.b << ")";
}

const Rgba kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

std::string Svg(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
           "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\">" + body + "</svg>";
}

// A sprite of the picture named after itself, placed and scaled, in a world of the test's own.
ObjRef PlacedSprite(World& w, const char* pic, Vec3 pos, Vec3 scale, Color tint, int order) {
    ObjRef o = w.CreateObject(pic);
    w.Get(o)->sprite = Sprite{pic, tint, order, true};
    w.Get(o)->setLocalPosition(pos);
    w.Get(o)->setLocalScale(scale);
    return o;
}

class Render : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() / ("porcelain-render-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "art");
        auto put = [](const std::string& name, const std::string& text) {
            std::ofstream(dir_ / "art" / (name + ".svg")) << text;
        };
        put("sq", Svg(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#ffffff\"/>"));
        put("rust", Svg(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#c86432\"/>"));
        put("updown", Svg(100, 100, "<rect width=\"100\" height=\"50\" fill=\"#ff0000\"/>"
                                    "<rect y=\"50\" width=\"100\" height=\"50\" fill=\"#0000ff\"/>"));
        put("leftright", Svg(100, 100, "<rect width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                                       "<rect x=\"50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/>"));
        put("bar", Svg(200, 100, "<rect width=\"200\" height=\"100\" fill=\"#ffffff\"/>"));
        for (int i = 0; i < 8; ++i)
            put("many" + std::to_string(i), Svg(100, 100, "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"));
        put("quarters", Svg(100, 100, "<rect width=\"50\" height=\"50\" fill=\"#ff0000\"/>"
                                      "<rect x=\"50\" width=\"50\" height=\"50\" fill=\"#00ff00\"/>"
                                      "<rect y=\"50\" width=\"50\" height=\"50\" fill=\"#0000ff\"/>"
                                      "<rect x=\"50\" y=\"50\" width=\"50\" height=\"50\" fill=\"#ffffff\"/>"));
        // covers of one colour (a fade, a veil): drawn as filled rectangles
        put("cover", Svg(100, 100, "<defs></defs><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#ff0000\"/>"));
        put("fade", Svg(100, 100, "<defs></defs><rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#000000\"/>"));
        put("veil", Svg(100, 100, "<rect x=\"0\" y=\"0\" width=\"100\" height=\"100\" fill=\"#0000ff\" opacity=\"0.5\"/>"));
        // a backdrop the size of the view (3840 x 2160 units at scale 10), opaque to its edges
        // but more than one colour (so it is rasterised, not filled); and a frame of it with
        // a hole in the middle
        put("backdrop", Svg(384, 216, "<rect width=\"384\" height=\"216\" fill=\"#808080\"/>"
                                      "<rect width=\"20\" height=\"20\" fill=\"#00ff00\"/>"));
        put("frame", Svg(384, 216, "<rect width=\"384\" height=\"80\" fill=\"#808080\"/>"
                                   "<rect y=\"136\" width=\"384\" height=\"80\" fill=\"#808080\"/>"
                                   "<rect y=\"80\" width=\"150\" height=\"56\" fill=\"#808080\"/>"
                                   "<rect x=\"234\" y=\"80\" width=\"150\" height=\"56\" fill=\"#808080\"/>"));
        // offset viewBox: the pivot is its centre, wherever it starts
        put("offset", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-500 -50 100 100\">"
                      "<rect x=\"-500\" y=\"-50\" width=\"50\" height=\"100\" fill=\"#ff0000\"/>"
                      "<rect x=\"-450\" y=\"-50\" width=\"50\" height=\"100\" fill=\"#0000ff\"/></svg>");
    }
    static void TearDownTestSuite() { fs::remove_all(dir_); }
    void TearDown() override { SetAssetDirs(savedDirs_); }
    std::vector<std::string> savedDirs_;

    void SetUp() override {
        savedDirs_ = AssetDirs();
        SetAssetDirs({dir_.string()});
        w_.makeCurrent();
        cam_ = w_.CreateObject("Camera");
        w_.Get(cam_)->camera = CameraPart{};
    }

    std::unique_ptr<Renderer> Make(int w = 640, int h = 360, RenderOptions o = {}) {
        auto r = Renderer::CreateHeadless(w, h, o);
        EXPECT_TRUE(r);
        return r;
    }

    ObjRef AddSprite(const std::string& pic, Vec3 pos, float scale, Color tint = {}, int order = 0) {
        ObjRef o = w_.CreateObject(pic);
        w_.Get(o)->sprite = Sprite{pic, tint, order, true};
        w_.Get(o)->setLocalPosition(pos);
        w_.Get(o)->setLocalScale({scale, scale, 1});
        return o;
    }

    Frame Shot(Renderer& r) {
        r.Draw(w_);
        Frame f;
        EXPECT_TRUE(r.ReadFrame(f.px, f.w, f.h));
        return f;
    }

    static fs::path dir_;
    World w_;
    ObjRef cam_;
};
fs::path Render::dir_;

// 640 x 360 pixels show 3840 x 2160 units: 6 units a pixel; the screen centre (320, 180) is
// the camera's position; world y goes up, pixel y down.
TEST_F(Render, SpritesLandWhereTheWorldPutsThem) {
    struct Case {
        Vec3 cam, pos;
        Color tint;
        int x, y;
        Rgba want;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 0, 0, 1}, 320, 180, kRed},
        {{0, 0, 0}, {960, 540, 0}, {0, 1, 0, 1}, 480, 90, {0, 255, 0, 255}},
        {{0, 0, 0}, {-1200, -600, 0}, {0, 0, 1, 1}, 120, 280, kBlue},
        {{600, 300, -10}, {600, 300, 0}, {1, 0, 0, 1}, 320, 180, kRed},
        {{600, 300, -10}, {0, 0, 0}, {1, 0, 0, 1}, 220, 230, kRed},
    };
    for (const Case& c : cases) {
        World w;
        w.makeCurrent();
        ObjRef cam = w.CreateObject("Camera");
        w.Get(cam)->camera = CameraPart{};
        w.Get(cam)->setLocalPosition(c.cam);
        ObjRef o = w.CreateObject("s");
        w.Get(o)->sprite = Sprite{"sq", c.tint, 0, true};
        w.Get(o)->setLocalPosition(c.pos);
        w.Get(o)->setLocalScale({6, 6, 1});  // 600 units: 100 pixels
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        EXPECT_TRUE(Near(f.at(c.x, c.y), c.want)) << "sprite at " << c.pos.x << "," << c.pos.y;
        // 100 pixels wide: 45 pixels off its centre is inside, 55 is outside
        EXPECT_TRUE(Near(f.at(c.x + 45, c.y - 45), c.want));
        EXPECT_TRUE(Near(f.at(c.x + 55, c.y), kBlack));
        EXPECT_TRUE(Near(f.at(c.x, c.y + 55), kBlack));
    }
    w_.makeCurrent();
}

// A cover of one colour is a filled rectangle with the sprite's tint: nothing is rasterised for
// it, and it blends over what is behind it.
TEST_F(Render, CoversOfOneColourAreFilledRectanglesNeverRasterised) {
    auto r = Make();
    AddSprite("sq", {0, 0, 0}, 6, {1, 1, 1, 1}, 0);            // white, 100 px at the centre
    AddSprite("cover", {-1200, 0, 0}, 6, {1, 1, 1, 1}, 1);      // red
    AddSprite("cover", {1200, 0, 0}, 6, {0, 1, 1, 1}, 1);       // red tinted to black
    AddSprite("veil", {0, 0, 0}, 6, {1, 1, 1, 1}, 2);           // half blue over the white
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(120, 180), kRed));
    EXPECT_TRUE(Near(f.at(520, 180), kBlack));
    EXPECT_TRUE(Near(f.at(320, 180), {127, 127, 255, 255}, 6));
    EXPECT_TRUE(Near(f.at(120 + 55, 180), kBlack)) << "the rectangle ends where the picture does";
    EXPECT_EQ(r->svgCache().stats().rasterised, 1u) << "only the white square was rasterised";
}

// An object that clips keeps its own sprite and everything under it inside its box, and the
// pointer reaches nothing of it outside the box.
TEST_F(Render, AClippingObjectKeepsItsSubtreeInsideItsBox) {
    auto r = Make();
    ObjRef panel = w_.CreateObject("panel");
    w_.Get(panel)->clip = Vec2{600, 600};  // 100 pixels square at the centre
    ObjRef wide = AddSprite("bar", {0, 0, 0}, 12, {1, 0, 0, 1});  // 2400 x 1200 units, red
    w_.Get(wide)->SetParent(panel);
    w_.Get(wide)->setArea(ClickArea::Box(200, 100));
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(320, 180), kRed));
    EXPECT_TRUE(Near(f.at(320 + 45, 180 - 45), kRed));
    EXPECT_TRUE(Near(f.at(320 + 60, 180), kBlack)) << "drawn beyond its clip box";
    EXPECT_TRUE(Near(f.at(320, 180 + 60), kBlack));
    EXPECT_TRUE(w_.HitTest({0, 0}) == wide);
    EXPECT_TRUE(w_.HitTest({900, 0}).isNone()) << "clicked beyond its clip box";
    w_.Get(panel)->clip.reset();
    f = Shot(*r);
    EXPECT_TRUE(Near(f.at(320 + 60, 180), kRed));
    EXPECT_TRUE(w_.HitTest({900, 0}) == wide);
}

// A close-up's opaque backdrop over the whole view hides the panorama under it: what is under
// it is neither drawn nor looked up. Anything that lets a pixel of the lower layers through
// (a pixel off the edge, a tint, a hole, a turn, a clip) draws everything.
TEST_F(Render, AnOpaquePictureOverTheWholeViewHidesWhatIsUnderItAndNothingElse) {
    struct Case {
        const char* what;
        const char* picture;
        Vec3 pos;
        float alpha;
        float turn;     // degrees about z
        bool clipped;   // under an object that clips to a little less than the view
        bool hides;
        float scale = 0;  // 0: the size of the view
    };
    const Case cases[] = {
        {"the view exactly", "backdrop", {0, 0, 0}, 1, 0, false, true},
        {"a plain cover of one colour", "cover", {0, 0, 0}, 1, 0, false, true},
        {"a pixel short of the left edge", "backdrop", {6, 0, 0}, 1, 0, false, false},
        {"a pixel short of the bottom", "backdrop", {0, 6, 0}, 1, 0, false, false},
        {"tinted translucent", "backdrop", {0, 0, 0}, 0.99f, 0, false, false},
        {"translucent cover", "veil", {0, 0, 0}, 1, 0, false, false},
        {"with a hole", "frame", {0, 0, 0}, 1, 0, false, false},
        {"turned a little", "backdrop", {0, 0, 0}, 1, 0.5f, false, false},
        {"clipped", "backdrop", {0, 0, 0}, 1, 0, true, false},
        // the frame at 30 times: the view shows only its top band, which is opaque
        {"the opaque part of a picture with a hole", "frame", {0, -2000, 0}, 1, 0, false, true, 30},
        {"its hole in view", "frame", {0, -900, 0}, 1, 0, false, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.makeCurrent();
        ObjRef cam = w.CreateObject("Camera");
        w.Get(cam)->camera = CameraPart{};
        // under: a red square in the middle and a text; over: a blue square on top
        PlacedSprite(w, "many0", {0, 0, 0}, {3, 3, 1}, {1, 1, 1, 1}, 0);
        ObjRef label = w.CreateObject("label");
        w.Get(label)->text = TextElement{};
        w.Get(label)->text->text = "under";
        w.Get(label)->text->fontSize = 100;
        w.Get(label)->text->box = {1000, 200};
        w.Get(label)->text->order = 0;
        w.Get(label)->setLocalPosition({0, -600, 0});
        bool flat = std::string(c.picture) == "cover" || std::string(c.picture) == "veil";
        Vec3 scale = flat ? Vec3{38.4f, 21.6f, 1} : Vec3{10, 10, 1};
        if (c.scale > 0) scale = {c.scale, c.scale, 1};
        ObjRef cover = PlacedSprite(w, c.picture, c.pos, scale, {1, 1, 1, c.alpha}, 1);
        w.Get(cover)->setLocalEulerAngles({0, 0, c.turn});
        if (c.clipped) {
            ObjRef holder = w.CreateObject("holder");
            w.Get(holder)->clip = Vec2{3800, 2160};
            w.Get(cover)->SetParent(holder);
        }
        PlacedSprite(w, "sq", {960, 0, 0}, {3, 3, 1}, {0, 0, 1, 1}, 2);
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        EXPECT_EQ(r->stats().hidden > 0, c.hides);
        EXPECT_TRUE(Near(f.at(480, 180), kBlue)) << "what is over it is drawn";
        if (c.hides) {
            EXPECT_EQ(r->stats().hidden, 2) << "the square and the text under it";
            EXPECT_EQ(r->stats().sprites, 2);
            EXPECT_EQ(r->stats().texts, 0);
            EXPECT_EQ(r->svgCache().stats().textures, flat ? 1u : 2u) << "the art under it is not even made";
        } else {
            EXPECT_EQ(r->stats().sprites, 3);
            EXPECT_EQ(r->stats().texts, 1);
        }
        if (std::string(c.picture) == "frame" && c.scale == 0) {
            EXPECT_TRUE(Near(f.at(320, 180), kRed)) << "seen through the hole";
        }
        if (c.alpha < 1) {
            EXPECT_GT(f.at(320, 180).r, f.at(320, 180).b + 1) << "seen through the tint";
        }
    }
}

// A screen fade on its way (a black cover over the whole view, translucent) darkens what is
// under it instead of being blended over it: the same pixels, and what is over it stays bright.
TEST_F(Render, ATranslucentBlackCoverDarkensWhatIsUnderItAsBlendingItWould) {
    for (float alpha : {0.25f, 0.5f, 0.8f}) {
        SCOPED_TRACE(alpha);
        World w;
        w.makeCurrent();
        ObjRef cam = w.CreateObject("Camera");
        w.Get(cam)->camera = CameraPart{};
        PlacedSprite(w, "backdrop", {0, 0, 0}, {10, 10, 1}, {1, 1, 1, 1}, 0);            // grey, opaque
        PlacedSprite(w, "sq", {-960, 0, 0}, {3, 3, 1}, {1, 1, 1, 0.5f}, 1);             // half white over it
        PlacedSprite(w, "fade", {0, 0, 0}, {38.4f, 21.6f, 1}, {1, 1, 1, alpha}, 2);     // the fade
        PlacedSprite(w, "sq", {960, 0, 0}, {3, 3, 1}, {0, 0, 1, 1}, 3);                 // over the fade
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        const int grey = int(std::lround(128 * (1 - alpha)));
        const int mixed = int(std::lround((128 + 255) / 2.0 * (1 - alpha)));
        EXPECT_TRUE(Near(f.at(40, 40), {grey, grey, grey, 255}, 3));
        EXPECT_TRUE(Near(f.at(160, 180), {mixed, mixed, mixed, 255}, 3));
        EXPECT_TRUE(Near(f.at(480, 180), kBlue)) << "what is over the fade is not darkened";
        EXPECT_EQ(r->stats().sprites, 3) << "the fade itself is not blended over the view";
    }
}

TEST(SvgFlat, OnlyOneSolidRectangleOverTheWholeViewBoxIsFlat) {
    const SvgBox box{0, 0, 100, 50};
    struct Case { const char* body; bool flat; float a; };
    const Case cases[] = {
        {"<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#102030\"/>", true, 1},
        {"<defs></defs><rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#102030\" opacity=\"0.25\"/>", true, 0.25f},
        {"<rect x=\"0\" y=\"0\" width=\"90\" height=\"50\" fill=\"#102030\"/>", false, 0},     // not all of it
        {"<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"url(#g)\"/>", false, 0},     // a gradient
        {"<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#102030\"/><circle r=\"3\"/>", false, 0},
        {"<rect x=\"0\" y=\"0\" width=\"100\" height=\"50\" fill=\"#102030\" stroke=\"#000000\"/>", false, 0},
    };
    for (const Case& c : cases) {
        std::string doc = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 50\">" + std::string(c.body) + "</svg>";
        float r = 0, g = 0, b = 0, a = 0;
        EXPECT_EQ(ParseFlatSvg(doc, box, r, g, b, a), c.flat) << c.body;
        if (c.flat) {
            EXPECT_NEAR(r, 0x10 / 255.0f, 1e-4) << c.body;
            EXPECT_NEAR(b, 0x30 / 255.0f, 1e-4) << c.body;
            EXPECT_NEAR(a, c.a, 1e-4) << c.body;
        }
    }
}

TEST_F(Render, PicturesAreUprightAndPivotOnTheirViewBoxCentre) {
    auto r = Make();
    AddSprite("updown", {0, 0, 0}, 6);
    AddSprite("leftright", {-1200, 0, 0}, 6);
    AddSprite("offset", {1200, 0, 0}, 6);
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(320, 160), kRed));   // the top of the picture is up
    EXPECT_TRUE(Near(f.at(320, 200), kBlue));
    EXPECT_TRUE(Near(f.at(100, 180), kRed));   // its left is left
    EXPECT_TRUE(Near(f.at(140, 180), kBlue));
    EXPECT_TRUE(Near(f.at(500, 180), kRed));   // centred on the object whatever the viewBox origin
    EXPECT_TRUE(Near(f.at(540, 180), kBlue));
    EXPECT_TRUE(Near(f.at(465, 180), kBlack));
    EXPECT_TRUE(Near(f.at(575, 180), kBlack));
}

TEST_F(Render, DrawOrderThenNearerZThenSceneOrder) {
    struct Case {
        int orderA;
        float zA;
        int orderB;
        float zB;
        bool aFirstInScene;
        bool aOnTop;
    } cases[] = {
        {1, 0, 0, 0, true, true},     // higher order on top, whatever comes later
        {1, 0, 0, 0, false, true},
        {0, 0, 1, -50, true, false},  // order beats z
        {0, -5, 0, 0, true, true},    // same order: nearer (lower z) on top
        {0, 5, 0, 0, false, false},
        {0, 0, 0, 0, true, false},    // same order and z: later in the scene on top
        {0, 0, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        World w;
        w.makeCurrent();
        w.Get(w.CreateObject("Camera"))->camera = CameraPart{};
        auto add = [&](bool isA) {
            ObjRef o = w.CreateObject(isA ? "A" : "B");
            w.Get(o)->sprite = Sprite{"sq", isA ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}, isA ? c.orderA : c.orderB, true};
            w.Get(o)->setLocalPosition({0, 0, isA ? c.zA : c.zB});
            w.Get(o)->setLocalScale({6, 6, 1});
        };
        add(c.aFirstInScene);
        add(!c.aFirstInScene);
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        EXPECT_TRUE(Near(f.at(320, 180), c.aOnTop ? kRed : kBlue))
            << "A order " << c.orderA << " z " << c.zA << ", B order " << c.orderB << " z " << c.zB
            << (c.aFirstInScene ? ", A first" : ", B first");
    }
    w_.makeCurrent();
}

TEST_F(Render, ChildrenFollowTheirParentAndInactiveOrHiddenDrawNothing) {
    auto r = Make();
    ObjRef parent = w_.CreateObject("parent");
    w_.Get(parent)->setLocalPosition({960, 0, 0});
    w_.Get(parent)->setLocalScale({2, 2, 1});
    ObjRef child = AddSprite("sq", {0, 0, 0}, 3, {1, 0, 0, 1});
    w_.Get(child)->SetParent(parent);
    w_.Get(child)->setLocalPosition({0, 270, 0});  // 540 world units up: 90 pixels
    ObjRef hidden = AddSprite("sq", {-960, 0, 0}, 6, {0, 0, 1, 1});
    w_.Get(hidden)->sprite->visible = false;
    ObjRef off = AddSprite("sq", {0, -600, 0}, 6, {0, 0, 1, 1});
    w_.Get(off)->SetActive(false);
    ObjRef clear = AddSprite("sq", {-960, -600, 0}, 6, {0, 0, 1, 0});
    (void)clear;
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(480, 90), kRed));
    EXPECT_TRUE(Near(f.at(480 + 45, 90), kRed));  // scale 2 x 3: 100 pixels
    EXPECT_TRUE(Near(f.at(160, 180), kBlack));
    EXPECT_TRUE(Near(f.at(320, 280), kBlack));
    EXPECT_TRUE(Near(f.at(160, 280), kBlack));
    EXPECT_EQ(r->stats().sprites, 1);
}

TEST_F(Render, TintMultipliesThePictureAlphaIncluded) {
    auto r = Make();
    AddSprite("rust", {-960, 0, 0}, 6, {0.5f, 1, 0.2f, 1});  // #c86432 = (200, 100, 50)
    AddSprite("sq", {960, 0, 0}, 6, {1, 0, 0, 1}, 0);
    AddSprite("sq", {960, 0, 0}, 6, {1, 1, 1, 0.25f}, 1);    // a quarter of white over red
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(160, 180), {100, 100, 10, 255}));
    EXPECT_TRUE(Near(f.at(480, 180), {255, 64, 64, 255}));
}

TEST_F(Render, RotationTurnsAndForeshortensTheQuad) {
    // "bar" is 200 x 100 units; at scale 3 it covers 100 x 50 pixels
    struct Case {
        Vec3 euler;
        std::vector<std::pair<int, int>> inside, outside;  // offsets from the centre, pixels
    } cases[] = {
        {{0, 0, 0}, {{40, 0}, {-40, 20}}, {{0, 35}, {55, 0}}},
        {{0, 0, 90}, {{0, 40}, {20, -40}}, {{40, 0}, {-35, 0}}},
        {{0, 0, 45}, {{30, -30}, {-30, 30}}, {{30, 30}, {-30, -30}}},  // +x turns up and right
        {{60, 0, 0}, {{45, 0}, {0, 10}}, {{0, 18}, {0, -18}}},         // about x: half as tall
        {{0, 60, 0}, {{20, 20}, {-20, -20}}, {{30, 0}, {-30, 0}}},      // about y: half as wide
    };
    for (const Case& c : cases) {
        World w;
        w.makeCurrent();
        w.Get(w.CreateObject("Camera"))->camera = CameraPart{};
        ObjRef o = w.CreateObject("bar");
        w.Get(o)->sprite = Sprite{"bar", {1, 1, 1, 1}, 0, true};
        w.Get(o)->setLocalScale({3, 3, 1});
        w.Get(o)->setLocalEulerAngles(c.euler);
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        for (auto [dx, dy] : c.inside)
            EXPECT_TRUE(Near(f.at(320 + dx, 180 + dy), kWhite, 40))
                << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " at " << dx << "," << dy;
        for (auto [dx, dy] : c.outside)
            EXPECT_TRUE(Near(f.at(320 + dx, 180 + dy), kBlack, 40))
                << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z << " at " << dx << "," << dy;
    }
    w_.makeCurrent();
}

TEST_F(Render, OffScreenSpritesAreNeitherDrawnNorRasterised) {
    auto r = Make();
    AddSprite("sq", {3000, 0, 0}, 6);    // right of the screen
    AddSprite("sq", {0, -1500, 0}, 6);   // below it
    AddSprite("bar", {0, 0, 0}, 3);
    r->Draw(w_);
    EXPECT_EQ(r->stats().culled, 2);
    EXPECT_EQ(r->stats().sprites, 1);
    EXPECT_EQ(r->svgCache().stats().rasterised, 1u);
    EXPECT_EQ(r->svgCache().stats().textures, 1u);
}

TEST_F(Render, TheViewportLetterboxesWithBlackBars) {
    struct Case {
        CameraPart vp;
        std::vector<std::pair<int, int>> white, black;
    } cases[] = {
        {{0.1f, 0, 0.8f, 1, true}, {{320, 180}, {66, 180}, {573, 180}}, {{10, 180}, {62, 180}, {578, 180}, {630, 10}}},
        {{0, 0.125f, 1, 0.75f, true}, {{320, 180}, {10, 48}, {630, 311}}, {{320, 10}, {320, 43}, {320, 316}, {10, 350}}},
        {{0, 0, 1, 1, true}, {{1, 1}, {638, 358}}, {}},
    };
    for (const Case& c : cases) {
        World w;
        w.makeCurrent();
        w.Get(w.CreateObject("Camera"))->camera = c.vp;
        ObjRef bg = w.CreateObject("bg");
        w.Get(bg)->sprite = Sprite{"sq", {1, 1, 1, 1}, 0, true};
        w.Get(bg)->setLocalScale({38.4f, 21.6f, 1});  // exactly one screen
        ObjRef beyond = w.CreateObject("beyond");  // wider than the screen: cut at the viewport
        w.Get(beyond)->sprite = Sprite{"sq", {1, 1, 1, 1}, -1, true};
        w.Get(beyond)->setLocalScale({80, 80, 1});
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        for (auto [x, y] : c.white) EXPECT_TRUE(Near(f.at(x, y), kWhite)) << x << "," << y;
        for (auto [x, y] : c.black) EXPECT_TRUE(Near(f.at(x, y), kBlack)) << x << "," << y;
    }
    w_.makeCurrent();
}

// Texts, at 1280 x 720: 3 units a pixel.
struct Ink {
    int count = 0, minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};
Ink InkIn(const Frame& f, int x0, int y0, int x1, int y1) {
    Ink k;
    for (int y = std::max(0, y0); y < std::min(f.h, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(f.w, x1); ++x)
            if (f.ink(x, y)) {
                k.count++;
                k.minX = std::min(k.minX, x); k.maxX = std::max(k.maxX, x);
                k.minY = std::min(k.minY, y); k.maxY = std::max(k.maxY, y);
            }
    return k;
}

TEST_F(Render, TextsDrawInsideTheirBoxInEveryScript) {
    struct Case {
        std::string lang, text;
        TextAlign align;
    } cases[] = {
        {"en", "Hello, restroom", TextAlign::Center},
        {"ko", "안녕하세요", TextAlign::Left},
        {"ja", "こんにちは", TextAlign::Right},
        {"zh-Hans", "你好", TextAlign::Center},
        {"zh-Hant", "歡迎", TextAlign::Center},
        {"th", "สวัสดี 123!", TextAlign::Left},
        {"ru", "Привет", TextAlign::Right},
        {"vi", "Xin chào", TextAlign::Center},
    };
    auto r = Make(1280, 720);
    for (const Case& c : cases) {
        World w;
        w.makeCurrent();
        w.Get(w.CreateObject("Camera"))->camera = CameraPart{};
        ObjRef o = w.CreateObject("text");
        TextElement t;
        t.text = c.text;
        t.lang = c.lang;
        t.fontSize = 120;  // 40 pixels
        t.box = {1800, 300};  // 600 x 100 pixels around (640, 360)
        t.align = c.align;
        t.color = {1, 1, 1, 1};
        w.Get(o)->text = t;
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        Ink in = InkIn(f, 340, 310, 940, 410);
        Ink all = InkIn(f, 0, 0, f.w, f.h);
        EXPECT_GT(in.count, 150) << c.lang;
        EXPECT_EQ(all.count, in.count) << c.lang << ": ink outside the box";
        EXPECT_GT(in.maxY - in.minY, 12) << c.lang;
        if (c.align == TextAlign::Left) { EXPECT_LT(in.minX, 340 + 12) << c.lang; }
        if (c.align == TextAlign::Right) { EXPECT_GT(in.maxX, 940 - 12) << c.lang; }
        if (c.align == TextAlign::Center) { EXPECT_NEAR((in.minX + in.maxX) / 2.0, 640, 12) << c.lang; }
    }
    w_.makeCurrent();
}

TEST_F(Render, TextsWrapInTheirBoxAndTakeTheirColour) {
    struct Case {
        std::string lang, text;
    } cases[] = {
        {"en", "The mirror remembers every face that ever looked into it and keeps them"},
        {"ja", "鏡はこれまでにのぞきこんだすべての顔をおぼえていて、それを手放さない"},
        {"th", "กระจกจำทุกใบหน้าที่เคยมองเข้าไปและเก็บไว้ทั้งหมดตลอดไป"},
        {"en", "first line\nsecond"},
    };
    auto r = Make(1280, 720);
    for (const Case& c : cases) {
        World w;
        w.makeCurrent();
        w.Get(w.CreateObject("Camera"))->camera = CameraPart{};
        ObjRef o = w.CreateObject("text");
        TextElement t;
        t.text = c.text;
        t.lang = c.lang;
        t.fontSize = 90;       // 30 pixels
        t.box = {1200, 900};   // 400 x 300 pixels around (640, 360)
        t.color = {0, 1, 0, 1};
        w.Get(o)->text = t;
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        Ink in = InkIn(f, 0, 0, f.w, f.h);
        EXPECT_GE(in.minX, 440 - 2) << c.text;
        EXPECT_LE(in.maxX, 840 + 2) << c.text;
        EXPECT_GT(in.maxY - in.minY, 45) << c.text << ": one line only";
        // green, never another colour
        int x = (in.minX + in.maxX) / 2;
        bool sawGreen = false;
        for (int y = in.minY; y <= in.maxY; ++y)
            for (int xx = in.minX; xx <= in.maxX; ++xx) {
                Rgba p = f.at(xx, y);
                EXPECT_LE(p.r + p.b, 8);
                sawGreen = sawGreen || p.g > 200;
            }
        EXPECT_TRUE(sawGreen) << x;
    }
    w_.makeCurrent();
}

TEST_F(Render, EmptyOrTransparentTextShowsNothingAndTheGameLanguagePicksTheFont) {
    auto r = Make(1280, 720);
    ObjRef o = w_.CreateObject("text");
    TextElement t;
    t.fontSize = 120;
    t.color = {1, 1, 1, 1};
    w_.Get(o)->text = t;
    Frame f = Shot(*r);
    EXPECT_EQ(InkIn(f, 0, 0, f.w, f.h).count, 0);
    w_.Get(o)->text->text = "ห้องน้ำ";
    w_.Get(o)->text->color.a = 0;
    f = Shot(*r);
    EXPECT_EQ(InkIn(f, 0, 0, f.w, f.h).count, 0);
    EXPECT_EQ(r->stats().texts, 0);

    // a Thai text without its own language: drawn in the game's language
    w_.Get(o)->text->color.a = 1;
    r->SetLanguage("th");
    f = Shot(*r);
    Ink thai = InkIn(f, 0, 0, f.w, f.h);
    r->SetLanguage("en");  // the Latin face has no Thai: the missing-glyph boxes look different
    f = Shot(*r);
    Ink latin = InkIn(f, 0, 0, f.w, f.h);
    EXPECT_GT(thai.count, 100);
    EXPECT_NE(thai.count, latin.count);
}

TEST_F(Render, TheArtCacheRasterisesAgainOnlyWhenTheSizeChangesALot) {
    auto r = Make();
    ObjRef o = AddSprite("sq", {0, 0, 0}, 6, {1, 0, 0, 1});
    auto rasterised = [&] { return r->svgCache().stats().rasterised; };
    r->Draw(w_);
    EXPECT_EQ(rasterised(), 1u);
    w_.Get(o)->setLocalScale({6.5f, 6.5f, 1});  // 8% larger: the texture serves
    r->Draw(w_);
    EXPECT_EQ(rasterised(), 1u);
    w_.Get(o)->setLocalScale({18, 18, 1});      // three times: a new size
    Frame f = Shot(*r);
    EXPECT_EQ(rasterised(), 2u);
    EXPECT_TRUE(Near(f.at(320 + 140, 180), kRed));
    w_.Get(o)->setLocalScale({6, 6, 1});        // back: the first texture is still there
    r->Draw(w_);
    EXPECT_EQ(rasterised(), 2u);
}

// A sprite squashed on screen (the intro's eye lids open from a thin line) gets a texture
// squashed the same way, not a square one at its longer side's size, and still shows its
// picture in the right places.
TEST_F(Render, ASquashedSpriteGetsASquashedTexture) {
    struct Case {
        const char* pic;
        float sx, sy;
        int x0, y0, x1, y1;  // two pixels inside the two halves
        Rgba c0, c1;
    } cases[] = {
        // 100 units x 18 = 300 pixels wide, 100 x 1.2 = 20 pixels tall
        {"leftright", 18, 1.2f, 320 - 75, 180, 320 + 75, 180, kRed, kBlue},
        {"updown", 1.2f, 18, 320, 180 - 75, 320, 180 + 75, kRed, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pic);
        World w;
        w.makeCurrent();
        ObjRef cam = w.CreateObject("Camera");
        w.Get(cam)->camera = CameraPart{};
        ObjRef o = w.CreateObject(c.pic);
        w.Get(o)->sprite = Sprite{c.pic, {}, 0, true};
        w.Get(o)->setLocalScale({c.sx, c.sy, 1});
        auto r = Make();
        r->Draw(w);
        Frame f;
        ASSERT_TRUE(r->ReadFrame(f.px, f.w, f.h));
        EXPECT_TRUE(Near(f.at(c.x0, c.y0), c.c0));
        EXPECT_TRUE(Near(f.at(c.x1, c.y1), c.c1));
        // a square texture would be at least 300 x 300 pixels; the squashed one keeps the
        // short side within two half octaves of its 20 pixels
        EXPECT_LT(r->svgCache().stats().bytes, size_t(300) * 300 * 4 / 2);
        EXPECT_GE(r->svgCache().stats().bytes, size_t(300) * 20 * 4);
        w_.makeCurrent();
    }
}

// A big picture mostly off screen (below the texture cap: 1667 pixels a side) is made only
// in part, around what is on screen, and shows the right quarter in each corner.
TEST_F(Render, ABigPictureMostlyOffScreenIsMadeInPart) {
    auto r = Make();
    AddSprite("quarters", {0, 0, 0}, 100);
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(100, 100), kRed));
    EXPECT_TRUE(Near(f.at(540, 100), Rgba{0, 255, 0, 255}));
    EXPECT_TRUE(Near(f.at(100, 300), kBlue));
    EXPECT_TRUE(Near(f.at(540, 300), kWhite));
    EXPECT_GE(r->svgCache().stats().parts, 1u);
    // the whole picture would be 1667 x 1667 x 4 bytes (11 MB)
    EXPECT_LT(r->svgCache().stats().bytes, size_t(4) << 20);
}

TEST(SvgAspect, HalfOctavesTowardsNoSquash) {
    struct Case {
        float x, y;
        int want;
    } cases[] = {{1, 1, 0}, {1, 0.6f, 0}, {1, 0.5f, -2}, {1, 0.3f, -3}, {0.25f, 1, 4}, {1, 0, 0}, {1, 1e-9f, -24}};
    for (const Case& c : cases) EXPECT_EQ(SvgCache::AspectFor(c.x, c.y), c.want) << c.x << " x " << c.y;
}

TEST_F(Render, TheArtCacheKeepsItsBudgetButNeverDropsWhatIsOnScreen) {
    RenderOptions o;
    o.artBudgetBytes = 3 * 100 * 100 * 4;  // three pictures of 100 x 100 pixels
    auto r = Make(640, 360, o);
    std::vector<ObjRef> objs;
    for (int i = 0; i < 8; ++i) {
        objs.push_back(AddSprite("many" + std::to_string(i), {0, 0, 0}, 6));
        w_.Get(objs.back())->SetActive(false);
    }
    for (int i = 0; i < 8; ++i) {
        w_.Get(objs[size_t(i)])->SetActive(true);
        Frame f = Shot(*r);
        EXPECT_TRUE(Near(f.at(320, 180), kRed)) << i;
        EXPECT_LE(r->svgCache().stats().bytes, o.artBudgetBytes + 20000) << i;
        w_.Get(objs[size_t(i)])->SetActive(false);
    }
    EXPECT_GE(r->svgCache().stats().evicted, 4u);
    uint64_t before = r->svgCache().stats().rasterised;
    w_.Get(objs[0])->SetActive(true);  // evicted long ago: made again
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(320, 180), kRed));
    EXPECT_EQ(r->svgCache().stats().rasterised, before + 1);

    // a budget of nothing still draws the frame
    r->svgCache().setBudget(0);
    for (auto obj : objs) w_.Get(obj)->SetActive(true);
    f = Shot(*r);
    EXPECT_TRUE(Near(f.at(320, 180), kRed));
    EXPECT_EQ(r->svgCache().stats().textures, 8u);
    for (auto obj : objs) w_.Get(obj)->SetActive(false);
    r->Draw(w_);
    EXPECT_EQ(r->svgCache().stats().textures, 0u);
}

// In a window, a picture the worker made is held twice while it becomes a texture (its pixels
// and the texture), and pictures in the making are held beside the textures: the art budget
// counts them, so textures not drawn lately make room before, not after.
TEST_F(Render, PicturesInFlightCountInTheArtBudget) {
    RenderOptions o;
    o.asyncArt = true;
    auto r = Make(640, 360, o);
    SvgCache& art = r->svgCache();
    ObjRef s = AddSprite("sq", {0, 0, 0}, 6, {1, 0, 0, 1});  // 100 pixels, made at once
    std::vector<ObjRef> others;
    for (int i = 1; i <= 4; ++i) others.push_back(AddSprite("many" + std::to_string(i), {-1500.0f + 600 * i, 600, 0}, 12));
    r->Draw(w_);
    art.WaitIdle();
    r->Draw(w_);
    const size_t before = art.stats().bytes;  // five textures, all made at once
    // the square grows to 250 pixels: the worker makes it at the next quarter-octave step
    const SvgCache::Picture* pic = art.Find("sq");
    ASSERT_TRUE(pic);
    const int side = int(std::lround(100 * art.StepScale(*pic, SvgCache::StepFor(2.5f))));
    const size_t incoming = size_t(side) * size_t(side) * 4;
    const size_t budget = before + incoming * 3 / 2;  // room for the new texture, not for it twice
    art.setBudget(budget);
    art.resetHeldMost();
    for (ObjRef x : others) w_.Get(x)->SetActive(false);
    w_.Get(s)->setLocalScale({15, 15, 1});
    Frame f = Shot(*r);  // the small one stretched meanwhile
    EXPECT_TRUE(Near(f.at(320 + 110, 180), kRed));
    art.WaitIdle();
    f = Shot(*r);  // the new size comes in
    EXPECT_TRUE(Near(f.at(320 + 110, 180), kRed));
    EXPECT_GE(art.stats().bytes, incoming) << "the new size is there";
    EXPECT_GE(art.stats().evicted, 1u);
    EXPECT_LE(art.stats().heldMost, budget);
}

// The stand-in a sprite drew while its new size was being made goes before the new size becomes
// a texture (the two are not held together), unless another sprite draws the same picture.
TEST_F(Render, AStandInGoesBeforeTheTextureItWaitedFor) {
    for (bool shared : {false, true}) {
        SCOPED_TRACE(shared ? "two sprites of the picture" : "one sprite");
        World w;
        w.makeCurrent();
        ObjRef cam = w.CreateObject("Camera");
        w.Get(cam)->camera = CameraPart{};
        RenderOptions o;
        o.asyncArt = true;
        auto r = Make(640, 360, o);
        SvgCache& art = r->svgCache();
        ObjRef grows = PlacedSprite(w, "sq", {0, 0, 0}, {6, 6, 1}, {1, 0, 0, 1}, 0);  // 100 pixels, at once
        if (shared) PlacedSprite(w, "sq", {-1500, 600, 0}, {6, 6, 1}, {1, 1, 1, 1}, 0);
        r->Draw(w);
        art.WaitIdle();
        r->Draw(w);
        ASSERT_EQ(art.stats().textures, 1u);
        w.Get(grows)->setLocalScale({15, 15, 1});  // 250 pixels: the worker makes 283 x 283
        const size_t incoming = size_t(283) * 283 * 4;
        r->Draw(w);
        art.resetHeldMost();
        art.WaitIdle();
        r->Draw(w);
        const uint64_t made = art.stats().rasterised;
        for (int i = 0; i < 3; ++i) {
            art.WaitIdle();
            r->Draw(w);
        }
        EXPECT_EQ(art.stats().rasterised, made) << "nothing made again";
        EXPECT_EQ(art.stats().textures, shared ? 2u : 1u);
        if (!shared) {
            EXPECT_LE(art.stats().heldMost, 2 * incoming) << "the new texture and its pixels, nothing else";
        }
        std::vector<uint8_t> px;
        int fw = 0, fh = 0;
        ASSERT_TRUE(r->ReadFrame(px, fw, fh));
        const uint8_t* p = &px[(size_t(180) * size_t(fw) + size_t(320 + 110)) * 4];
        EXPECT_TRUE(Near({p[0], p[1], p[2], p[3]}, kRed));
    }
    w_.makeCurrent();
}

// In a window a big picture (more than 2 million pixels at its size step) is made at the size it
// is drawn at, not rounded up to the next quarter octave, and then serves as any texture.
TEST_F(Render, ABigPictureIsMadeAtItsSizeInAWindow) {
    RenderOptions o;
    o.asyncArt = true;
    auto r = Make(1920, 1080, o);
    SvgCache& art = r->svgCache();
    // "backdrop" is 384 x 216 units: at scale 10 it covers the screen, 5 pixels a unit, where
    // its step is 5.66 (2172 x 1222 pixels)
    AddSprite("backdrop", {0, 0, 0}, 10);
    r->Draw(w_);  // a coarse one at once, the exact one in the background
    art.WaitIdle();
    r->Draw(w_);
    const uint64_t made = art.stats().rasterised;
    const SvgBox all{0, 0, 384, 216};
    SvgCache::Tex t = art.Get("backdrop", 5.0f, &all);
    EXPECT_EQ(t.w, 1920);
    EXPECT_EQ(t.h, 1080);
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(960, 540), {128, 128, 128, 255}));
    EXPECT_TRUE(Near(f.at(50, 50), {0, 255, 0, 255})) << "its green corner where the world puts it";
    EXPECT_TRUE(Near(f.at(150, 150), {128, 128, 128, 255}));
    art.WaitIdle();
    r->Draw(w_);
    EXPECT_EQ(art.stats().rasterised, made) << "nothing made again";
}

TEST_F(Render, ATextureNeverExceedsTheSideCap) {
    RenderOptions o;
    o.maxTextureSide = 64;
    auto r = Make(640, 360, o);
    AddSprite("sq", {0, 0, 0}, 30, {1, 0, 0, 1});  // 500 pixels wanted
    Frame f = Shot(*r);
    EXPECT_LE(r->svgCache().stats().bytes, size_t(64 * 64 * 4));
    EXPECT_TRUE(Near(f.at(320 + 200, 180 + 150), kRed));  // still covers its whole size
    EXPECT_TRUE(Near(f.at(320 + 260, 180), kBlack));
}

TEST_F(Render, APictureBeyondTheCapIsMadeInPartsAtItsExactSize) {
    RenderOptions o;
    o.maxTextureSide = 512;
    auto r = Make(320, 180, o);  // 12 units a pixel
    // 100 units at scale 100: 10000 units, 833 pixels across, where the whole would be capped
    // at 512; the screen shows 38 x 22 of its units
    AddSprite("quarters", {0, 0, 0}, 100);
    struct Case {
        Vec3 cam;
        Rgba centre;
        bool newPart;
    } cases[] = {
        {{-2500, 2500, -10}, kRed, true},         // SVG (25, 25): top left
        {{-2500 + 360, 2500, -10}, kRed, false},  // a small pan (30 of the margin's 40 pixels) stays in it
        {{-2500 - 600, 2500, -10}, kRed, true},   // 50 pixels the other way leaves it
        {{2500, 2500, -10}, {0, 255, 0, 255}, true},
        {{-2500, -2500, -10}, kBlue, true},
        {{2500, -2500, -10}, kWhite, true},
    };
    uint64_t parts = 0;
    for (const Case& c : cases) {
        w_.Get(cam_)->setLocalPosition(c.cam);
        Frame f = Shot(*r);
        EXPECT_TRUE(Near(f.at(160, 90), c.centre)) << c.cam.x << "," << c.cam.y;
        EXPECT_EQ(r->svgCache().stats().parts, parts + (c.newPart ? 1 : 0)) << c.cam.x << "," << c.cam.y;
        parts = r->svgCache().stats().parts;
    }
    // the edges between the quarters, seen from the middle, land where the world puts them
    // (SVG (50, 50) is the sprite's origin) and stay sharp
    w_.Get(cam_)->setLocalPosition({0, 0, -10});
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(158, 88), kRed, 8));
    EXPECT_TRUE(Near(f.at(162, 88), {0, 255, 0, 255}, 8));
    EXPECT_TRUE(Near(f.at(158, 92), kBlue, 8));
    EXPECT_TRUE(Near(f.at(162, 92), kWhite, 8));
    EXPECT_LE(r->svgCache().stats().bytes, size_t(512 * 512 * 4) * 6);
}

// A part is made at the exact size it is drawn at, and its edges fall on whole pixels of the
// screen it was made for (unless they are the picture's own edges), so that drawn there it
// lands texel for pixel.
TEST_F(Render, APartIsMadeTexelForPixelOnTheScreensPixels) {
    RenderOptions o;
    o.maxTextureSide = 512;
    auto r = Make(320, 180, o);
    SvgCache& art = r->svgCache();
    const SvgCache::Picture* pic = art.Find("quarters");
    ASSERT_TRUE(pic);
    const SvgBox whole = pic->box;  // Clear below lets go of the picture itself
    for (float ppu : {6.2f, 7.3f, 9.1f})  // beyond the cap of 5.12 pixels a unit
        for (float x : {10.25f, 33.3f})
            for (float y : {0.4f, 20.7f}) {
                SCOPED_TRACE(::testing::Message() << ppu << " " << x << " " << y);
                // a screen of 320 x 180 pixels showing the picture from (x, y) at ppu pixels a unit
                const SvgBox visible{x, y, 320 / ppu, 180 / ppu};
                art.Clear();
                SvgCache::Tex t = art.Get("quarters", ppu, &visible);
                ASSERT_TRUE(t.tex);
                ASSERT_LT(t.area.w * t.area.h, whole.w * whole.h) << "made in part";
                EXPECT_NEAR(t.scale, ppu, 1e-4f);
                const float left = (t.area.x - visible.x) * ppu, top = (t.area.y - visible.y) * ppu;
                if (t.area.x > 0) {
                    EXPECT_NEAR(left, std::round(left), 2e-3f);
                }
                if (t.area.y > 0) {
                    EXPECT_NEAR(top, std::round(top), 2e-3f);
                }
                EXPECT_NEAR(float(t.w), t.area.w * ppu, 0.5f);
                EXPECT_NEAR(float(t.h), t.area.h * ppu, 0.5f);
            }
}

// In a window a picture shown beyond the cap waits for its part with a coarse stand-in: its
// whole is never made at the cap meanwhile (a close-up's whole there is 36 MB, and it would
// come in beside the part).
TEST_F(Render, APictureBeyondTheCapIsNeverMadeWholeAtTheCapInAWindow) {
    RenderOptions o;
    o.asyncArt = true;
    o.maxTextureSide = 512;
    auto r = Make(320, 180, o);
    AddSprite("quarters", {0, 0, 0}, 100);  // 833 pixels across
    w_.Get(cam_)->setLocalPosition({-2500, 2500, -10});
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(160, 90), kRed));
    r->svgCache().WaitIdle();
    f = Shot(*r);
    EXPECT_TRUE(Near(f.at(160, 90), kRed));
    const SvgCache::Stats& st = r->svgCache().stats();
    EXPECT_EQ(st.madeHere, 1u) << "the coarse stand-in";
    EXPECT_EQ(st.parts, 1u);
    EXPECT_EQ(st.rasterised, 2u) << "the stand-in and the part, nothing else";
}

TEST_F(Render, ZoomingOutAfterAPartDrawsAtOnceInAWindowToo) {
    RenderOptions o;
    o.asyncArt = true;
    o.maxTextureSide = 512;
    o.artBudgetBytes = 1;  // nothing is kept that the frame did not draw
    auto r = Make(320, 180, o);
    ObjRef s = AddSprite("quarters", {0, 0, 0}, 100);
    w_.Get(cam_)->setLocalPosition({-2500, 2500, -10});
    Frame f = Shot(*r);  // the whole picture at once, the part in the background
    EXPECT_TRUE(Near(f.at(160, 90), kRed));
    r->svgCache().WaitIdle();
    f = Shot(*r);  // the part draws; the whole picture, not drawn, is dropped
    EXPECT_TRUE(Near(f.at(160, 90), kRed));
    EXPECT_EQ(r->svgCache().stats().parts, 1u);
    EXPECT_EQ(r->svgCache().stats().textures, 1u);
    // back to the whole picture, small: no part serves, and it must not wait for the worker
    w_.Get(s)->setLocalScale({3, 3, 1});  // 300 units: 25 pixels
    w_.Get(cam_)->setLocalPosition({0, 0, -10});
    f = Shot(*r);
    EXPECT_TRUE(Near(f.at(154, 84), kRed, 8));
    EXPECT_TRUE(Near(f.at(166, 96), kWhite, 8));
}

TEST_F(Render, ANewSizeIsMadeInTheBackgroundWhileTheOldOneDraws) {
    RenderOptions o;
    o.asyncArt = true;
    auto r = Make(640, 360, o);
    ObjRef s = AddSprite("sq", {0, 0, 0}, 6, {1, 0, 0, 1});
    ObjRef later = AddSprite("bar", {-960, 0, 0}, 3, {0, 0, 1, 1});
    w_.Get(later)->SetActive(false);
    Frame f = Shot(*r);  // first sight: at once
    EXPECT_TRUE(Near(f.at(320, 180), kRed));
    r->svgCache().WaitIdle();  // the inactive sprite's art was asked for ahead
    w_.Get(s)->setLocalScale({18, 18, 1});
    f = Shot(*r);
    EXPECT_TRUE(Near(f.at(320 + 140, 180), kRed));  // the small texture, stretched, meanwhile
    uint64_t after = r->svgCache().stats().rasterised;
    EXPECT_EQ(after, 2u);  // "sq" once, "bar" ahead of need; the big "sq" still in the making
    r->svgCache().WaitIdle();
    r->Draw(w_);
    EXPECT_EQ(r->svgCache().stats().rasterised, 3u);
    w_.Get(later)->SetActive(true);
    f = Shot(*r);
    EXPECT_TRUE(Near(f.at(160, 180), kBlue));
    EXPECT_EQ(r->svgCache().stats().rasterised, 3u);  // it was ready
}

// The views the game says come next get their art ahead, in its order, after the view on
// screen: at the size and place they will have there, nothing an opaque backdrop will cover,
// and never beyond the art budget.
TEST_F(Render, TheViewsAheadGetTheirArtInOrderAfterTheViewOnScreen) {
    RenderOptions o;
    o.asyncArt = true;
    auto r = Make(640, 360, o);
    SvgCache& art = r->svgCache();
    AddSprite("many0", {0, 0, 0}, 3);                // on screen
    AddSprite("many1", {4 * 3840, 0, 0}, 3);         // four screens right: not near
    AddSprite("many2", {0, 4 * 2160, 0}, 3);         // four screens up
    ObjRef closeUp = w_.CreateObject("closeUp");      // a close-up: the backdrop and a prop on it
    w_.Get(closeUp)->setLocalPosition({-5 * 3840, 0, 0});
    ObjRef backdrop = AddSprite("backdrop", {0, 0, 0}, 10, {}, 1);
    ObjRef prop = AddSprite("many3", {0, 0, 0}, 3, {}, 2);
    ObjRef under = AddSprite("many4", {0, 0, 0}, 3, {}, 0);
    for (ObjRef c : {backdrop, prop, under}) w_.Get(c)->SetParent(closeUp);
    w_.Get(closeUp)->SetActive(false);  // switched on by the move into it

    LookaheadView right, up, inside;
    right.camera = Vec3{4 * 3840, 0, 0};
    up.camera = Vec3{0, 4 * 2160, 0};
    inside.moves.push_back({closeUp, Vec3{0, 0, 0}, std::nullopt});
    inside.shown.push_back(closeUp);

    struct Case {
        std::vector<const LookaheadView*> views;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {{}, {"many0"}},
        {{&right, &up}, {"many0", "many1", "many2"}},
        {{&up, &right}, {"many0", "many2", "many1"}},
        // the backdrop is not known to be opaque before it was ever made: all of it
        {{&inside}, {"many0", "many4", "backdrop", "many3"}},
    };
    for (const Case& c : cases) {
        std::vector<LookaheadView> views;
        for (const LookaheadView* v : c.views) views.push_back(*v);
        w_.setLookahead(views);
        art.Clear();
        r->Prewarm(w_);  // before the first frame the worker holds: the queue shows the order
        EXPECT_EQ(art.Queued(), c.queued);
    }

    // made ahead, the moved close-up is there at its size the moment it is entered
    art.WaitIdle();
    r->Draw(w_);
    const uint64_t made = art.stats().rasterised;
    w_.Get(closeUp)->setLocalPosition({0, 0, 0});
    w_.Get(closeUp)->SetActive(true);
    Frame f = Shot(*r);
    EXPECT_EQ(art.stats().rasterised, made) << "nothing made when the view came";
    EXPECT_EQ(r->stats().hidden, 2);  // "many0" and "many4" under the backdrop
    EXPECT_TRUE(Near(f.at(320, 180), kRed));  // the prop

    // now that the backdrop is known to be opaque, what it will cover is not asked for
    w_.Get(closeUp)->setLocalPosition({-5 * 3840, 0, 0});
    w_.Get(closeUp)->SetActive(false);
    w_.setLookahead({inside});
    art.setBudget(0);  // nothing fits ahead, and every texture not drawn in the frame goes
    r->Draw(w_);
    art.Hold();
    art.setBudget(size_t(64) << 20);
    r->Prewarm(w_);
    EXPECT_EQ(art.Queued(), (std::vector<std::string>{"backdrop", "many3"}));
    art.Release();

    // and nothing is asked for ahead beyond the budget, while what is on screen is still drawn
    RenderOptions small = o;
    small.artBudgetBytes = 1;
    auto r2 = Make(640, 360, small);
    r2->Prewarm(w_);
    EXPECT_EQ(r2->svgCache().Queued(), std::vector<std::string>{});
    EXPECT_TRUE(Near(Shot(*r2).at(320, 180), kRed));
}

TEST_F(Render, ArtMadeAheadAndDroppedUnseenIsNotMadeAheadAgainUntilSeen) {
    RenderOptions o;
    o.asyncArt = true;
    o.artBudgetBytes = 1;  // a view that fills the budget: nothing is kept that the frame did not draw
    auto r = Make(640, 360, o);
    AddSprite("sq", {0, 0, 0}, 6, {1, 0, 0, 1});
    ObjRef later = AddSprite("bar", {-960, 0, 0}, 3, {0, 0, 1, 1});
    w_.Get(later)->SetActive(false);
    r->Draw(w_);  // "sq" at once, "bar" asked for ahead
    r->svgCache().WaitIdle();
    r->Draw(w_);  // "bar" arrives and, not drawn, is dropped
    const uint64_t made = r->svgCache().stats().rasterised;
    EXPECT_LE(made, 2u);  // (with no room in the budget, "bar" is not even asked for ahead)
    for (int i = 0; i < 5; ++i) {  // the renderer looks around again and again while the view stays
        r->Prewarm(w_);
        r->svgCache().WaitIdle();
        r->Draw(w_);
    }
    EXPECT_EQ(r->svgCache().stats().rasterised, made);  // not made and dropped every time
    w_.Get(later)->SetActive(true);
    Frame f = Shot(*r);  // seen: made at once, as any first sight
    EXPECT_TRUE(Near(f.at(160, 180), kBlue));
    EXPECT_GT(r->svgCache().stats().rasterised, made);
}

TEST_F(Render, MissingPicturesAreSkippedAndScreenshotsArePng) {
    auto r = Make();
    AddSprite("no/such/picture", {0, 0, 0}, 6);
    AddSprite("sq", {960, 0, 0}, 6, {1, 0, 0, 1});
    Frame f = Shot(*r);
    EXPECT_TRUE(Near(f.at(480, 180), kRed));
    EXPECT_EQ(r->stats().sprites, 1);
    fs::path png = dir_ / "shot.png";
    ASSERT_TRUE(r->SaveScreenshot(png.string()));
    std::ifstream in(png, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(png), 100u);
}

TEST(SvgBox, ReadsTheViewBoxOrTheSize) {
    struct Case {
        std::string svg;
        bool ok;
        SvgBox box;
    } cases[] = {
        {"<svg viewBox=\"-1920 -1080 7578 2160\" width=\"7578\">", true, {-1920, -1080, 7578, 2160}},
        {"<?xml version=\"1.0\"?>\n<svg xmlns=\"x\"\n  viewBox='0,0, 10 20'>", true, {0, 0, 10, 20}},
        {"<svg width=\"300px\" height=\"150\">", true, {0, 0, 300, 150}},
        {"<svg data-viewBox=\"0 0 1 1\" width=\"5\" height=\"6\">", true, {0, 0, 5, 6}},
        {"<svg>", false, {}},
        {"not svg", false, {}},
    };
    for (const Case& c : cases) {
        SvgBox b;
        EXPECT_EQ(ParseSvgBox(c.svg, b), c.ok) << c.svg;
        if (c.ok) {
            EXPECT_FLOAT_EQ(b.x, c.box.x) << c.svg;
            EXPECT_FLOAT_EQ(b.y, c.box.y) << c.svg;
            EXPECT_FLOAT_EQ(b.w, c.box.w) << c.svg;
            EXPECT_FLOAT_EQ(b.h, c.box.h) << c.svg;
        }
    }
}

}  // namespace
