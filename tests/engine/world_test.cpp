// Transforms, pointer routing, casts and the mixer.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Registry.h"
#include "engine/World.h"

using namespace engine;

namespace {
std::vector<std::string> g_ev;
struct Clicky : Component {
    static void Describe(Schema<Clicky>&) {}
    void OnPointerDown() override { g_ev.push_back(gameObject().name() + ":down"); }
    void OnPointerDrag() override { g_ev.push_back(gameObject().name() + ":drag"); }
    void OnPointerUp() override { g_ev.push_back(gameObject().name() + ":up"); }
    void OnClick() override { g_ev.push_back(gameObject().name() + ":click"); }
    void OnPointerEnter() override { g_ev.push_back(gameObject().name() + ":enter"); }
    void OnPointerExit() override { g_ev.push_back(gameObject().name() + ":exit"); }
};
PORCELAIN_COMPONENT(Clicky)
constexpr float kDt = 1.0f / 60;

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}
}  // namespace

TEST(Transform, WorldPositionAndRotationFollowTheParentChain) {
    World w;
    ObjRef p = w.CreateObject("p");
    ObjRef c = w.CreateObject("c", p);
    w.Get(p)->setLocalPosition({100, 0, 0});
    w.Get(p)->setLocalEulerAngles({0, 0, 90});
    w.Get(p)->setLocalScale({2, 2, 1});
    w.Get(c)->setLocalPosition({10, 0, 5});
    ExpectNear(w.Get(c)->position(), {100, 20, 5});
    w.Get(c)->setPosition({0, 0, 0});
    ExpectNear(w.Get(c)->position(), {0, 0, 0});
    EXPECT_NEAR(w.Get(c)->eulerAngles().z, 90.0f, 1e-3f);
}

// The world matrix is kept between changes: every kind of change above or at an object is seen
// by the next hit test and position read (each step reads first, so a kept matrix exists).
TEST(Transform, TheKeptWorldMatrixFollowsEveryChangeAboveIt) {
    World w;
    ObjRef g = w.CreateObject("g");
    ObjRef p = w.CreateObject("p", g);
    ObjRef c = w.CreateObject("c", p);
    w.Get(c)->setArea(ClickArea::Box(10, 10));
    w.Get(c)->setLocalPosition({10, 0, 0});
    ExpectNear(w.Get(c)->position(), {10, 0, 0});
    EXPECT_EQ(w.HitTest({10, 0}), c);
    w.Get(g)->setLocalPosition({100, 0, 0});  // two levels up
    EXPECT_EQ(w.HitTest({110, 0}), c);
    EXPECT_TRUE(w.HitTest({10, 0}).isNone());
    w.Get(p)->setLocalScale({2, 2, 1});
    ExpectNear(w.Get(c)->position(), {120, 0, 0});
    w.Get(g)->RotateZ(90);
    ExpectNear(w.Get(c)->position(), {100, 20, 0});
    w.Get(p)->setLocalEulerAngles({0, 0, -90});
    ExpectNear(w.Get(c)->position(), {120, 0, 0});
    w.Get(c)->setPosition({0, 50, 0});
    ExpectNear(w.Get(c)->position(), {0, 50, 0});
    EXPECT_EQ(w.HitTest({0, 50}), c);
    // a new parent, kept or not in the world
    ObjRef q = w.CreateObject("q");
    w.Get(q)->setLocalPosition({-500, 0, 0});
    w.Get(c)->SetParent(q, false);  // the local values stay: it moves with its new parent
    Vec3 local = w.Get(c)->localPosition();
    ExpectNear(w.Get(c)->position(), Vec3{-500 + local.x, local.y, local.z});
    EXPECT_EQ(w.HitTest(w.Get(c)->position().xy()), c);
    // a copy under a moved parent is where its parent is
    ObjRef copy = w.Instantiate(c, std::nullopt, std::nullopt, p);
    ExpectNear(w.Get(copy)->position(), w.Get(p)->worldMatrix().Point(w.Get(c)->localPosition()));
    // switched off, nothing under it is hit; on again, it is
    w.Get(q)->SetActive(false);
    EXPECT_NE(w.HitTest(w.Get(c)->position().xy()), c);
    w.Get(q)->SetActive(true);
    EXPECT_EQ(w.HitTest(w.Get(c)->position().xy()), c);
}

TEST(Transform, EulerAnglesReadBackInZeroTo360ButStoreWhatIsGiven) {
    struct Case { Vec3 given, read; };
    for (auto [given, read] : {Case{{0, 0, -90}, {0, 0, 270}}, Case{{0, 0, 720}, {0, 0, 0}},
                               Case{{-30, 400, 10}, {330, 40, 10}}, Case{{0, 0, 359.5f}, {0, 0, 359.5f}}}) {
        World w;
        ObjRef o = w.CreateObject("o");
        w.Get(o)->setLocalEulerAngles(given);
        ExpectNear(w.Get(o)->localEulerAngles(), read);
        ExpectNear(w.Get(o)->localEulerRaw(), given);
    }
}

TEST(Transform, RotationAboutYForeshortensTheWorldMatrix) {
    World w;
    ObjRef o = w.CreateObject("o");
    w.Get(o)->setLocalEulerAngles({0, 60, 0});
    Vec3 x = w.Get(o)->worldMatrix().Vector({100, 0, 0});
    EXPECT_NEAR(x.x, 50.0f, 1e-3f);
}

TEST(Transform, FindByPathAndName) {
    World w;
    ObjRef a = w.CreateObject("A");
    ObjRef b = w.CreateObject("B", a);
    ObjRef c = w.CreateObject("C", b);
    EXPECT_EQ(w.Find("A/B/C"), c);
    EXPECT_EQ(w.Find("/A/B"), b);
    EXPECT_EQ(w.Find("C"), c);
    EXPECT_EQ(w.Get(a)->Find("B/C"), c);
    EXPECT_TRUE(w.Find("A/X").isNone());
    EXPECT_EQ(w.Get(c)->path(), "A/B/C");
}

struct Pointer : ::testing::Test {
    World w;
    ObjRef Make(const std::string& name, Vec3 pos, int order = 0) {
        ObjRef o = w.CreateObject(name);
        w.Get(o)->setLocalPosition(pos);
        w.Get(o)->setArea(ClickArea{});
        w.Get(o)->sprite = Sprite{"", {}, order};
        w.Get(o)->AddComponent<Clicky>();
        return o;
    }
    void PointAt(Vec2 world, bool held) { w.input().SetPointer(w.WorldToScreen({world.x, world.y, 0}), held); }
    void SetUp() override { g_ev.clear(); }
};

TEST_F(Pointer, NearestObjectWinsByZThenOrderThenSceneOrder) {
    ObjRef back = Make("back", {0, 0, 0}, 10);
    ObjRef front = Make("front", {0, 0, -1}, 0);
    EXPECT_EQ(w.HitTest({0, 0}), front);
    w.Get(front)->setLocalPosition({0, 0, 0});
    EXPECT_EQ(w.HitTest({0, 0}), back);  // same z: higher order
    w.Get(front)->sprite->order = 10;
    EXPECT_EQ(w.HitTest({0, 0}), front);  // same z and order: later in the scene
    w.Get(front)->setAreaEnabled(false);
    EXPECT_EQ(w.HitTest({0, 0}), back);  // a disabled area lets the pointer through
    w.Get(back)->SetActive(false);
    EXPECT_TRUE(w.HitTest({0, 0}).isNone());
}

TEST_F(Pointer, PressDragClickReleaseOrder) {
    Make("a", {0, 0, 0});
    PointAt({0, 0}, true);
    w.Step(kDt);
    PointAt({0, 0}, true);
    w.Step(kDt);
    PointAt({0, 0}, false);
    w.Step(kDt);
    EXPECT_EQ(g_ev, (std::vector<std::string>{"a:enter", "a:down", "a:drag", "a:click", "a:up"}));
}

TEST_F(Pointer, ReleaseOutsideGivesNoClickAndDragFollowsThePressedObject) {
    Make("a", {0, 0, 0});
    Make("b", {1000, 0, 0});
    PointAt({0, 0}, true);
    w.Step(kDt);
    PointAt({1000, 0}, true);
    w.Step(kDt);
    PointAt({1000, 0}, false);
    w.Step(kDt);
    EXPECT_EQ(g_ev, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:drag", "a:up"}));
}

TEST_F(Pointer, NothingReachesAnObjectDeactivatedWhileHeld) {
    ObjRef a = Make("a", {0, 0, 0});
    PointAt({0, 0}, true);
    w.Step(kDt);
    w.Get(a)->SetActive(false);
    g_ev.clear();
    w.Step(kDt);
    PointAt({0, 0}, false);
    w.Step(kDt);
    EXPECT_TRUE(g_ev.empty());
}

// Clicks fall only on what the camera shows: with the picture letterboxed into the middle of the
// window, a press in a bar maps to the world beyond the screen's edge; an object standing there
// (the next screen of a panorama) gets nothing, while the same object on screen is clicked.
TEST_F(Pointer, NothingBeyondTheCamerasPictureIsHit) {
    ObjRef cam = w.CreateObject("Main Camera");
    w.Get(cam)->camera = CameraPart{};
    w.Get(cam)->camera->viewportX = 0.1f;  // bars of 192 px at both sides of a 1920 px window
    w.Get(cam)->camera->viewportW = 0.8f;
    w.setScreenSize(1920, 1080);
    ObjRef next = Make("next", {2100, 0, 0});  // just past the right edge (x 1920) of the view
    w.Get(next)->setArea(ClickArea::Box(600, 600));  // reaches 300 back onto the screen
    const struct { Vec2 screen; bool hit; } cases[] = {
        {{1800, 540}, false},  // in the right bar: the world point x 2160, off screen
        {{1920, 540}, false},  // the window's edge
        {{1728, 540}, true},   // the picture's right edge itself (x 1920)
        {{1700, 540}, true},   // on screen (x 1850), over the part of the area that reaches in
        {{100, 540}, false},   // the left bar
    };
    for (const auto& c : cases) {
        g_ev.clear();
        w.input().SetPointer(c.screen, true);
        w.Step(kDt);
        w.input().SetPointer(c.screen, false);
        w.Step(kDt);
        const bool clicked = std::find(g_ev.begin(), g_ev.end(), "next:click") != g_ev.end();
        EXPECT_EQ(clicked, c.hit) << "screen x " << c.screen.x;
        // moving away leaves no hover behind
        w.input().SetPointer({960, 540}, false);
        w.Step(kDt);
    }
}

TEST(Casts, RayAndLineCastsHonourMasksAndDisabledAreas) {
    World w;
    ObjRef wall = w.CreateObject("wall");
    w.Get(wall)->setLocalPosition({100, 0, 0});
    w.Get(wall)->setArea(ClickArea::Box(20, 200));
    w.Get(wall)->layer = 8;
    ObjRef goal = w.CreateObject("goal");
    w.Get(goal)->setLocalPosition({200, 0, 0});
    w.Get(goal)->setArea(ClickArea::Circle(10));
    w.Get(goal)->layer = 9;

    RayHit h = w.Linecast({0, 0}, {300, 0}, 1u << 8);
    EXPECT_EQ(h.object, wall);
    EXPECT_NEAR(h.point.x, 90.0f, 1e-3f);
    EXPECT_EQ(w.Linecast({0, 0}, {300, 0}, 1u << 9).object, goal);
    EXPECT_EQ(w.Linecast({0, 0}, {300, 0}).object, wall);  // the first hit along the line
    EXPECT_FALSE(w.Linecast({0, 0}, {80, 0}));              // stops short
    w.Get(wall)->setAreaEnabled(false);
    EXPECT_EQ(w.Linecast({0, 0}, {300, 0}).object, goal);
    // a ray with no direction tests the point itself
    EXPECT_EQ(w.Raycast({200, 5}, {0, 0}, 1000).object, goal);
    EXPECT_EQ(w.Raycast({0, 0}, {1, 0}, 1000, 1u << 9).object, goal);
    EXPECT_FALSE(w.Raycast({0, 0}, {-1, 0}, 1000));
}

TEST(Casts, RotatedBoxAreaIsHitWhereItIsDrawn) {
    World w;
    ObjRef o = w.CreateObject("bar");
    w.Get(o)->setArea(ClickArea::Box(200, 10));
    w.Get(o)->setLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(w.HitTest({90, 0}).isNone());
    EXPECT_EQ(w.HitTest({0, 90}), o);
}

TEST(Camera, ScreenToWorldThroughTheViewport) {
    World w;
    ObjRef cam = w.CreateObject("Main Camera");
    w.Get(cam)->camera = CameraPart{};
    w.Get(cam)->setLocalPosition({3840, 0, -10});
    w.setScreenSize(1920, 1080);
    Vec3 c = w.ScreenToWorld({960, 540});
    EXPECT_NEAR(c.x, 3840, 1e-2f);
    EXPECT_NEAR(c.y, 0, 1e-2f);
    Vec3 corner = w.ScreenToWorld({0, 0});
    EXPECT_NEAR(corner.x, 3840 - 1920, 1e-2f);
    EXPECT_NEAR(corner.y, -1080, 1e-2f);
    // letterboxed: the picture fills the middle three quarters of the height
    w.Get(cam)->camera->viewportY = 0.125f;
    w.Get(cam)->camera->viewportH = 0.75f;
    EXPECT_NEAR(w.ScreenToWorld({960, 1080 * 0.125f}).y, -1080, 1e-1f);
}

TEST(Mixer, SourceGainFollowsMasterPlusItsGroupAtOnce) {
    struct Spy : AudioBackend {
        std::map<int, float> gains;
        int Play(const AudioClip&, bool, float g) override { gains[1] = g; return 1; }
        void SetGain(int v, float g) override { gains[v] = g; }
        void Stop(int) override {}
    };
    World w;
    auto spy = std::make_unique<Spy>();
    Spy* s = spy.get();
    w.setAudioBackend(std::move(spy));
    struct Case { float master, group; float gain; };
    for (auto c : {Case{0, 0, 1.0f}, Case{-20, 0, 0.1f}, Case{-10, -10, 0.1f}, Case{0, -80, 0.0f},
                   Case{-80, 0, 0.0f}}) {
        w.mixer().SetFloat("MasterVolume", c.master);
        w.mixer().SetFloat("BGMVolume", c.group);
        EXPECT_NEAR(w.mixer().GroupGain("BGM"), c.gain, 1e-4f);
        EXPECT_NEAR(w.mixer().GroupGain("SFX"), DbToGain(c.master), 1e-4f);
    }
    EXPECT_FALSE(w.mixer().SetFloat("Nope", 0));
    float v;
    ASSERT_TRUE(w.mixer().GetFloat("MasterVolume", v));
    EXPECT_EQ(v, -80);
    (void)s;
}

namespace {
struct VolumeSpy : Component {
    std::vector<float> values;
    static void Describe(Schema<VolumeSpy>& s) { s.method("SetVolume", &VolumeSpy::SetVolume); }
    void SetVolume(float v) { values.push_back(v); }
};
PORCELAIN_COMPONENT(VolumeSpy)
}  // namespace

TEST_F(Pointer, DraggingASliderKnobSetsItsValueAndNotifiesItsOperation) {
    ObjRef track = w.CreateObject("track");
    w.Get(track)->setLocalPosition({1000, 0, 0});
    w.Get(track)->setArea(ClickArea::Box(800, 60));
    ObjRef knob = w.CreateObject("knob", track);
    w.Get(knob)->setArea(ClickArea::Circle(40));
    w.Get(knob)->setLocalPosition({0, 0, -1});
    auto* spy = w.Get(track)->AddComponent<VolumeSpy>();
    w.Get(track)->slider = Slider{};
    Slider& s = *w.Get(track)->slider;
    s.min = -20;
    s.max = 0;
    s.value = -10;
    s.length = 800;
    s.handle = knob;
    s.target = CompRefBase{spy->id()};
    s.onChanged = "SetVolume";
    PointAt({1000, 0}, true);  // press the knob where it is: the value stays about the same
    w.Step(kDt);
    EXPECT_NEAR(w.Get(track)->slider->value, -10.0f, 1e-3f);
    PointAt({1200, 0}, true);  // drag three quarters along
    w.Step(kDt);
    ASSERT_FALSE(spy->values.empty());
    EXPECT_NEAR(spy->values.back(), -5.0f, 1e-3f);
    PointAt({2000, 300}, true);  // far past the end, and off the track: still dragged, clamped
    w.Step(kDt);
    EXPECT_EQ(spy->values.back(), 0.0f);
    PointAt({2000, 300}, false);
    w.Step(kDt);
    EXPECT_NEAR(w.Get(knob)->localPosition().x, 400.0f, 1e-3f);
    size_t calls = spy->values.size();
    PointAt({0, 0}, true);  // a press elsewhere moves nothing
    w.Step(kDt);
    PointAt({0, 0}, false);
    w.Step(kDt);
    EXPECT_EQ(spy->values.size(), calls);
    PointAt({600, 0}, true);  // a press on the track jumps there
    w.Step(kDt);
    EXPECT_FLOAT_EQ(w.Get(track)->slider->value, -20.0f);
}

// ---------------------------------------------------------------- animators

// The first rule that holds picks the picture, its frames cycled at its fps; a rule without
// frames leaves the picture as it is; an object that is off keeps its picture.
TEST(Animators, TheFirstRuleThatHoldsCyclesItsFrames) {
    World w;
    w.makeCurrent();
    ObjRef o = w.CreateObject("Walker");
    o->sprite = Sprite{};
    o->sprite->picture = "walker/idle";
    Animator a;
    a.SetBool("Walking", false);
    a.SetFloat("DirX", 0);
    a.rules.push_back({{{"Walking", "==", 1}, {"DirX", "<", 0}}, {"walker/left1", "walker/left2"}, 4});
    a.rules.push_back({{{"Walking", "==", 1}, {"DirX", ">", 0}}, {"walker/right1", "walker/right2"}, 4});
    a.rules.push_back({{{"DirX", "!=", 0}}, {}, 8});  // turned but standing: the picture stays
    a.rules.push_back({{}, {"walker/idle"}, 8});
    o->setAnimator(a);

    auto pictureAfter = [&](float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.125f) w.Step(0.125f);
        return o->sprite->picture;
    };
    EXPECT_EQ(pictureAfter(0.125f), "walker/idle");
    o->animator->SetBool("Walking", true);
    o->animator->SetFloat("DirX", -1);
    // four frames a second: each picture for 0.25 s, then the other
    std::string first = pictureAfter(0.125f);
    EXPECT_TRUE(first == "walker/left1" || first == "walker/left2") << first;
    std::string second = pictureAfter(0.25f);
    EXPECT_NE(second, first);
    EXPECT_EQ(pictureAfter(0.25f), first);
    o->animator->SetFloat("DirX", 1);
    EXPECT_EQ(pictureAfter(0.125f).rfind("walker/right", 0), 0u);
    // standing, turned: the rule holds but has no frames, so the last picture stays
    o->animator->SetBool("Walking", false);
    std::string kept = o->sprite->picture;
    EXPECT_EQ(pictureAfter(0.5f), kept);
    // off, it is not animated; back on, the rule that holds now decides
    o->animator->SetFloat("DirX", 0);
    o->SetActive(false);
    EXPECT_EQ(pictureAfter(0.25f), kept);
    o->SetActive(true);
    EXPECT_EQ(pictureAfter(0.125f), "walker/idle");
}

// The world animates the objects it was told have an animator: each way of getting one (built
// while loading, copied, given back after it was taken, a new object in a destroyed one's
// place) animates, and one under a switched-off parent, taken away or destroyed does not.
TEST(Animators, EveryObjectWithAnAnimatorIsAnimatedAndNoOther) {
    World w;
    w.makeCurrent();
    Animator shows;
    shows.rules.push_back({{}, {"shown"}, 8});
    auto make = [&](const std::string& name, ObjRef parent = {}) {
        ObjRef r = w.CreateObject(name, parent);
        r->sprite = Sprite{};
        r->sprite->picture = "still";
        r->setAnimator(shows);
        return r;
    };
    w.BeginLoad();
    ObjRef loaded = make("loaded");
    ObjRef off = w.CreateObject("off");
    ObjRef underOff = make("under off", off);
    w.EndLoad();
    off->SetActive(false);
    ObjRef original = make("original");
    ObjRef copy = w.Instantiate(original);
    original->setAnimator(std::nullopt);
    ObjRef taken = make("taken");
    taken->setAnimator(std::nullopt);
    ObjRef givenBack = make("given back");
    givenBack->setAnimator(std::nullopt);
    w.Step(kDt);
    givenBack->setAnimator(shows);
    ObjRef doomed = make("doomed");
    w.Destroy(doomed);
    w.Step(kDt);  // the destroyed object's place is free for the next one
    ObjRef reused = w.CreateObject("in its place");
    reused->sprite = Sprite{};
    reused->sprite->picture = "still";
    reused->setAnimator(shows);
    for (ObjRef r : {loaded, underOff, copy, taken, givenBack, reused}) r->sprite->picture = "still";
    w.Step(kDt);
    const struct { ObjRef object; const char* picture; } cases[] = {
        {loaded, "shown"}, {underOff, "still"}, {copy, "shown"}, {original, "still"},
        {taken, "still"}, {givenBack, "shown"}, {reused, "shown"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.object->sprite->picture, c.picture) << c.object->name();
}
