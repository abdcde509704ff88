// Leaving a view while something the player set going there is still under way must end as
// leaving later does: every clickable thing of every view that can be reached early on, clicked
// and left at once (two steps back, as a close-up's things are put away only on the way out of
// it), against the same click left 6 s later. And the cases it found, one by one: the basket lids
// of cubicles 1 and 2 (lifted off and set down on the floor: left within the lift, a lid must
// still end on the floor, so that the paper under it answers when the player comes back, and a
// save made after says the same), the flush levers, the pigeons at the cleaning sink.
#include "real_scene_fixture.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>

namespace {

using gametest::RealScene;

class LeavingMidway : public RealScene {
protected:
    // A fresh game in front of cubicle 1, its door open, and cubicle 2's open too.
    void Fresh() {
        Load();
        InFrontOfCubicle1();
        ASSERT_EQ(PlayStep("cubicles/cubicle2-open.step"), "");
    }
    void Run(const std::string& lines) { ASSERT_EQ(PlayLines(lines, "midway"), ""); }
    bool On(const std::string& path) { return Obj(path)->activeSelf(); }

    // A game early on: cubicle 1's door open (the restroom's part of the chain), the mouse run,
    // the doors of cubicles 2, 3 and 4 opened, play on the panorama's left end.
    void EarlyOn() {
        Load();
        Obj("/backGround_Restroom/Cubicle1Door/Closed")->SetActive(false);
        Obj("/backGround_Restroom/Cubicle1Door/Open")->SetActive(true);
        Obj("/backGround_Restroom/MouseHoleSpot/MouseHand")->SetActive(true);
        ToPanorama();
        for (const char* step : {"cubicles/cubicle2-open.step", "cubicles/cubicle3-open.step", "cubicles/cubicle4-open.step"})
            ASSERT_EQ(PlayStep(step), "");
    }
    // Every object: shown, taking clicks, its place and angle (the moving things of the scene's
    // loops move with the clock, so both ways of playing take as long).
    std::map<std::string, std::string> State() {
        std::map<std::string, std::string> m;
        for (engine::ObjRef r : w.AllObjects()) {
            engine::GameObject* o = w.Get(r);
            if (!o) continue;
            std::string p = o->path();
            // the camera and the background are the view's; a sound or a bubble still going
            if (p.rfind("Main Camera", 0) == 0 || p == "backGround_Restroom" || p.find("SFXSound") != std::string::npos ||
                p.find("Blood/Drop") != std::string::npos || p.find("Blood/Fall") != std::string::npos)
                continue;
            engine::Vec3 at = o->localPosition(), angle = o->localEulerAngles();
            char text[120];
            std::snprintf(text, sizeof text, "shown %d, clicks %d, at %.0f %.0f, turned %.0f", o->activeSelf(), o->areaEnabled(), at.x,
                          at.y, angle.z);
            m[p] = text;
        }
        return m;
    }
    // Into the view, a click at `at`, then two steps back at once (or, `late`, 6 s on), and on to
    // 12.4 s after the click either way. False when the view or the click could not be played.
    bool ClickAndLeave(const std::string& view, engine::Vec2 at, bool late, std::string& endView) {
        const std::string go = "go \"" + view + "\"\nwait until cover clear\nwait 0.5\n";
        const std::string back = "click \"/Main Camera/UI/ArrowBottom\"\nwait 0.35\nclick \"/Main Camera/UI/ArrowBottom\"\n";
        EarlyOn();
        if (!PlayLines(go, "go", 20).empty()) return false;
        if (!PlayLines("click at world " + std::to_string(at.x) + " " + std::to_string(at.y) + (late ? "\nwait 6\n" : "\nwait 0.05\n"), "click").empty())
            return false;
        if (!late && gm().nowPosition.value_or("null") != view) return false;  // the click went on into another view
        if (!PlayLines(back + (late ? "wait 6.05\n" : "wait 12\n"), "back", 20).empty()) return false;
        endView = gm().nowPosition.value_or("null");
        return true;
    }
};

TEST_F(LeavingMidway, LeavingRightAfterAnyClickEndsAsLeavingLater) {
    std::vector<std::string> views;
    std::set<std::string> seen;
    for (auto& e : std::filesystem::directory_iterator(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/views")) {
        std::ifstream in(e.path());
        for (std::string line; std::getline(in, line);) {
            std::string v;
            if (line.rfind("view \"", 0) == 0) v = line.substr(6, line.find('"', 6) - 6);
            else if (line.rfind("view ", 0) == 0) v = line.substr(5, line.find(' ', 5) - 5);
            if (!v.empty() && seen.insert(v).second) views.push_back(v);
        }
    }
    int viewsTried = 0, clicksCompared = 0;
    for (const std::string& view : views) {
        EarlyOn();
        if (!PlayLines("go \"" + view + "\"\nwait until cover clear\nwait 0.5\n", "go", 20).empty()) continue;  // not yet reached
        ++viewsTried;
        std::vector<std::pair<std::string, engine::Vec2>> spots;
        for (const engine::ClickSpot& s : w.ClickableSpots()) {
            std::string path = w.Get(s.object) ? w.Get(s.object)->path() : "";
            // the ways out, the inventory and the options are not things of the view
            if (path.find("Arrow") == std::string::npos && path.find("Inventory") == std::string::npos && path.find("Option") == std::string::npos)
                spots.push_back({path, s.at});
        }
        for (auto& [path, at] : spots) {
            SCOPED_TRACE(view + ": a click on " + path);
            std::string endEarly, endLate;
            if (!ClickAndLeave(view, at, false, endEarly)) continue;
            std::map<std::string, std::string> early = State();
            if (!ClickAndLeave(view, at, true, endLate) || endEarly != endLate) continue;
            std::map<std::string, std::string> late = State();
            ++clicksCompared;
            for (auto& [object, was] : late) {
                auto it = early.find(object);
                EXPECT_TRUE(it != early.end() && it->second == was)
                    << object << ": left at once " << (it == early.end() ? "gone" : it->second) << ", left later " << was;
            }
        }
    }
    // the sweep reaches the restroom, cubicles 1 to 4 and their close-ups
    EXPECT_GE(viewsTried, 20);
    EXPECT_GE(clicksCompared, 100);
}

// The three levers of cubicle 1's flush puzzle: one left in mid-flush is at rest and takes clicks
// when the player comes back, and its pull still counts.
TEST_F(LeavingMidway, APuzzleLeverLeftInMidFlushIsBackAtRest) {
    const std::string C = "/backGround_Restroom/Toilet Cubicle 1/";
    Fresh();
    Obj(C + "PlainLever")->SetActive(false);
    Obj(C + "PuzzleLevers")->SetActive(true);
    Run("go \"Toilet Head\"\nwait until cover clear\n");
    const std::string lever = C + "PuzzleLevers/LeverMoon";
    const float rest = Obj(lever)->localEulerAngles().z;
    Run("click \"" + lever + "\"\nwait 0.3\nclick \"/Main Camera/UI/ArrowBottom\"\nwait 0.35\nclick \"/Main Camera/UI/ArrowBottom\"\n"
        "wait until cover clear\n");
    ASSERT_FALSE(Active(lever)) << "cubicle 1's close-up is put away";
    Run("go \"Toilet Head\"\nwait until cover clear\n");
    EXPECT_FLOAT_EQ(Obj(lever)->localEulerAngles().z, rest);
    EXPECT_TRUE(Obj(lever)->areaEnabled());
    EXPECT_TRUE(On("/Cubicle1Marks/Orders/Mark0")) << "the moon, the first of the answer, counted";
}

TEST_F(LeavingMidway, ALidLeftInItsLiftEndsOnTheFloor) {
    const std::string C1 = "/backGround_Restroom/Toilet Cubicle 1/", C2 = "/backGround_Restroom/Toilet Cubicle 2/";
    struct Case {
        const char* view;    // where the lid is clicked
        std::string basket;  // the basket's objects
        const char* paper;   // under the lid: what a click there shows once the lid is off
        const char* shows;
    } cases[] = {
        {"Toilet Cubicle 1 Waste Basket", C1, "Paper", "Sheep"},
        {"Toilet Cubicle 1", C1, "Paper", "Sheep"},  // the lid comes off in the cubicle's view as well
        {"Toilet Cubicle 2 Waste Basket", C2, "PaperCrumpled", "PaperBig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Fresh();
        Run(std::string("go \"") + c.view + "\"\nwait until cover clear\n");
        Run("click \"" + c.basket + "Lid\"\nwait 0.05\nclick \"/Main Camera/UI/ArrowBottom\"\nwait until cover clear\nwait 1\n");
        ASSERT_FALSE(gm().IsView(c.view)) << "the bottom arrow left the view";
        EXPECT_FALSE(On(c.basket + "Lid")) << "the lid hangs half lifted";
        EXPECT_TRUE(On(c.basket + "LidOnFloor"));
        SaveAndContinue();
        EXPECT_FALSE(On(c.basket + "Lid"));
        EXPECT_TRUE(On(c.basket + "LidOnFloor"));
        // the way in again, and the paper answers where the lid was
        Run(std::string("go \"") + c.view + "\"\nwait until cover clear\n");
        if (std::string(c.view) == "Toilet Cubicle 1") Run("go \"Toilet Cubicle 1 Waste Basket\"\nwait until cover clear\n");
        Run("click \"" + c.basket + c.paper + "\"\nwait 3\n");
        EXPECT_TRUE(Active(c.basket + c.shows)) << c.paper << " did not answer";
    }
}

}  // namespace
