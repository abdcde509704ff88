// Play without a mouse: Tab steps the pointer through what can be clicked, Return clicks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PointerAssist.h"
#include "engine/Registry.h"
#include "engine/Script.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Runs the pointer assist against a small world without a mouse. Each frame the assist sees the
// raw input first, then that input goes to the world and the world steps; click callbacks append
// object names to this list. It is global because the components hold no link to the fixture, so
// set-up empties it.
std::vector<std::string> g_clicks;

struct PaClicky : Component {
    static void Describe(Schema<PaClicky>&) {}
    void OnClick() override { g_clicks.push_back(gameObject().name()); }
};
PORCELAIN_COMPONENT(PaClicky)

struct Assist : ::testing::Test {
    World w;
    RawInput raw;
    PointerAssist assist;
    void SetUp() override {
        g_clicks.clear();
        ObjRef cam = w.CreateObject("Main Camera");
        w.Get(cam)->camera = CameraPart{};
        w.Get(cam)->setLocalPosition({0, 0, -10});
        w.setScreenSize(1920, 1080);
    }
    void Area(const std::string& name, Vec2 at) {
        ObjRef o = w.CreateObject(name);
        w.Get(o)->setLocalPosition({at.x, at.y, 0});
        w.Get(o)->setArea(ClickArea::Box(200, 200));
        w.Get(o)->AddComponent<PaClicky>();
    }
    void Frame() {
        // The assist comes before ApplyTo, or its changes to raw would reach the world a frame
        // late.
        assist.BeforeFrame(w, raw);
        raw.ApplyTo(w.input());
        w.Step(1.0f / 60);
    }
    // One frame down and one up, so tapping the same key again is a new press.
    void Tap(Key k) {
        raw.Press(static_cast<int>(k), true);
        Frame();
        raw.Press(static_cast<int>(k), false);
        Frame();
    }
    std::string Focused() { return w.Get(assist.focused()) ? w.Get(assist.focused())->name() : "none"; }
};

TEST_F(Assist, TabStepsInReadingOrderAndReturnClicksThere) {
    // Created out of reading order, so creation order can't pass for it; y goes up, so 700 is the
    // top row.
    Area("bottom right", {900, -700});
    Area("top left", {-900, 700});
    Area("top right", {900, 700});
    Area("middle", {0, 0});
    Frame();
    const char* order[] = {"top left", "top right", "middle", "bottom right", "top left"};
    for (const char* want : order) {
        Tap(Key::Tab);
        EXPECT_EQ(Focused(), want);
    }
    // Shift+Tab goes back, round the end
    raw.Press(static_cast<int>(Key::Shift), true);
    // Shift is pressed outside Tap, so it stays down for both frames.
    Tap(Key::Tab);
    EXPECT_EQ(Focused(), "bottom right");
    raw.Press(static_cast<int>(Key::Shift), false);
    // the pointer is on the focused thing: Return clicks it, once
    Tap(Key::Return);
    // Comparing the whole list also fails on a click made by a Tab.
    EXPECT_EQ(g_clicks, (std::vector<std::string>{"bottom right"}));
}

TEST_F(Assist, WithNothingToClickTabLeavesThePointer) {
    raw.pointer = {100, 100};
    Frame();
    Tap(Key::Tab);
    EXPECT_EQ(Focused(), "none");
    EXPECT_EQ(raw.pointer.x, 100);
    EXPECT_EQ(raw.pointer.y, 100);
}

}  // namespace
