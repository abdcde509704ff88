// The spots the hotspot key marks: what a click could reach on the camera's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/World.h"

using namespace engine;

namespace {

struct Spots : ::testing::Test {
    World w;
    ObjRef Area(const std::string& name, Vec3 pos, Vec2 size) {
        ObjRef o = w.CreateObject(name);
        w.Get(o)->setLocalPosition(pos);
        w.Get(o)->setArea(ClickArea::Box(size.x, size.y));
        return o;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (auto& s : w.ClickableSpots()) out.push_back(w.Get(s.object)->name());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST_F(Spots, OnlyWhatAClickCouldReachOnTheCamerasPicture) {
    ObjRef cam = w.CreateObject("Main Camera");
    w.Get(cam)->camera = CameraPart{};
    w.Get(cam)->setLocalPosition({0, 0, -10});
    w.setScreenSize(1920, 1080);
    Area("tap", {-500, 0, 0}, {200, 200});
    Area("next screen", {3000, 0, 0}, {200, 200});   // beyond the right edge (x 1920)
    ObjRef off = Area("switched off", {500, 0, 0}, {200, 200});
    w.Get(off)->setAreaEnabled(false);
    ObjRef hidden = Area("inactive", {600, 300, 0}, {200, 200});
    w.Get(hidden)->SetActive(false);
    Area("under the shelf", {0, 500, 0}, {100, 100});
    Area("shelf", {0, 500, -1}, {400, 200});          // nearer: covers the one behind it
    EXPECT_EQ(Names(), (std::vector<std::string>{"shelf", "tap"}));

    // a cover over the whole screen catches every click: only it is left, and it is no spot
    ObjRef veil = Area("veil", {0, 0, -5}, {3840, 2160});
    EXPECT_TRUE(Names().empty());
    w.Get(veil)->SetActive(false);

    // the camera moved one screen right: the next screen's thing instead
    w.Get(cam)->setLocalPosition({3840, 0, -10});
    EXPECT_EQ(Names(), (std::vector<std::string>{"next screen"}));
    for (auto& s : w.ClickableSpots()) EXPECT_NEAR(s.at.x, 3000, 1e-3);
}

// The pointer's look follows what it is over.
TEST_F(Spots, ThePointerShowsAHandOverWhatReactsAndAnArrowOverTheWayOn) {
    ObjRef cam = w.CreateObject("Main Camera");
    w.Get(cam)->camera = CameraPart{};
    w.Get(cam)->setLocalPosition({0, 0, -10});
    w.setScreenSize(1920, 1080);
    Area("tap", {-500, 0, 0}, {200, 200});
    ObjRef arrow = Area("arrow", {0, -900, 0}, {200, 100});
    w.Get(arrow)->cursor = "arrow";
    ObjRef veil = Area("veil", {0, 0, 5}, {3840, 2160});  // far behind: catches what nothing else does
    auto over = [&](Vec2 at) {
        w.input().SetPointer(w.WorldToScreen({at.x, at.y, 0}), false);
        w.Step(1.0f / 60);
        return w.CursorKind();
    };
    EXPECT_EQ(over({-500, 0}), "hand");
    EXPECT_EQ(over({0, -900}), "arrow");
    EXPECT_EQ(over({800, 300}), "pointer") << "a full-screen catcher is no thing to click";
    w.Get(veil)->SetActive(false);
    EXPECT_EQ(over({800, 300}), "pointer") << "over nothing";
}

}  // namespace
