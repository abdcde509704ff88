// A press and its release between two frames (a quick click, a touchpad tap, a slow frame) are
// both seen: down in one frame, up in the next, at the place where they happened.
#include <gtest/gtest.h>

#include "engine/Registry.h"
#include "engine/World.h"
#include "engine/sdl/Events.h"

using namespace engine;

namespace {
int g_clicks = 0;
struct TapCounter : Component {
    static void Describe(Schema<TapCounter>&) {}
    void OnClick() override { ++g_clicks; }
};
PORCELAIN_COMPONENT(TapCounter)
constexpr float kDt = 1.0f / 60;
}  // namespace

TEST(InputEdges, ATapInsideOneFrameIsDownThenUp) {
    Input in;
    in.SetKey(Key::Escape, true);
    in.SetKey(Key::Escape, false);
    in.SetButton(true);
    in.SetButton(false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
    EXPECT_TRUE(in.GetButtonDown());
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyUp(Key::Escape));
    EXPECT_TRUE(in.GetButtonUp());
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey(Key::Escape) || in.GetKeyUp(Key::Escape) || in.GetButton() || in.GetButtonUp());
}

TEST(InputEdges, AFlurryOfTapsKeepsTheHeldStateRight) {
    Input in;
    for (int i = 0; i < 100; ++i) {
        in.SetKey(Key::Left, true);
        in.SetKey(Key::Left, false);
    }
    in.SetKey(Key::Left, true);  // held at the end
    int downs = 0;
    for (int f = 0; f < 200; ++f) {
        in.BeginFrame();
        downs += in.GetKeyDown(Key::Left);
    }
    EXPECT_TRUE(in.GetKey(Key::Left));
    EXPECT_GE(downs, 2);
}

TEST(InputEdges, AClickBetweenTwoFramesReachesTheObjectWhereItHappened) {
    World w;
    ObjRef a = w.CreateObject("a");
    w.Get(a)->setArea(ClickArea{});
    w.Get(a)->AddComponent<TapCounter>();
    g_clicks = 0;
    w.Step(kDt);
    Vec2 at = w.WorldToScreen({0, 0, 0});
    // the window's events of one frame: press and release on the object, then away from it
    RawInput raw;
    raw.Press(-1, true, at);
    raw.Press(-1, false, at);
    raw.pointer = at + Vec2{900, 0};
    raw.ApplyTo(w.input());
    for (int f = 0; f < 3; ++f) w.Step(kDt);
    EXPECT_EQ(g_clicks, 1);
}

TEST(InputEdges, TheWindowsEventsKeepAKeyTap) {
    EventPump pump;
    RawInput raw;
    WindowEvent e;
    e.key = WindowEvent::Escape;
    e.type = WindowEvent::KeyDown;
    pump.Handle(e, raw, true);
    e.type = WindowEvent::KeyUp;
    pump.Handle(e, raw, true);
    Input in;
    raw.ApplyTo(in);
    in.BeginFrame();
    EXPECT_TRUE(in.GetKeyDown(Key::Escape));
}
