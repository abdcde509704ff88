// Leaving a view while something the player set going there is still under way must end as
// leaving later does: every clickable thing of every view that can be reached early on, clicked
// and left at once (two steps back, as a close-up's things are put away only on the way out of
// it), against the same click left 6 s later. And the cases it found, one by one: the basket lids
// of cubicles 1 and 2 (lifted off and set down on the floor: left within the lift, a lid must
// still end on the floor, so that the paper under it answers when the player comes back, and a
// save made after says the same), the flush levers, the pigeons at the cleaning sink.
#include "real_scene_fixture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "Walkthrough.h"
#include "game/components/OnDragRotate.h"
#include "game/persistence/SaveFiles.h"
#include "game/puzzles/JigsawPuzzlePiece.h"
#include "game/puzzles/PipeRoomWallSculpture.h"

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
            // the vent's grille rattles at random while the mouse scratches behind it: its place
            // is the shake's, not the player's
            if (p.size() >= 11 && p.compare(p.size() - 11, 11, "Vent/Grille") == 0) {
                m[p] = std::string("shown ") + (o->activeSelf() ? "1" : "0") + ", clicks " + (o->areaEnabled() ? "1" : "0");
                continue;
            }
            engine::Vec3 at = o->localPosition(), angle = o->localEulerAngles();
            char text[120];
            std::snprintf(text, sizeof text, "shown %d, clicks %d, at %.0f %.0f, turned %.0f", o->activeSelf(), o->areaEnabled(), at.x,
                          at.y, angle.z);
            m[p] = text;
        }
        return m;
    }
    // What the player does to a thing: a click, or for a thing that is dragged a short drag (a
    // dial turned 50 degrees about its pivot, a loose piece moved aside), let go where it ends.
    std::string Act(engine::ObjRef o, engine::Vec2 at) {
        auto point = [](engine::Vec2 p) { return "at world " + std::to_string(p.x) + " " + std::to_string(p.y); };
        engine::GameObject* g = w.Get(o);
        if (g && g->GetComponent<game::OnDragRotate>()) {
            const engine::Vec2 pivot = g->position().xy(), v = at - pivot;
            const float c = std::cos(0.8727f), s = std::sin(0.8727f);
            return "drag " + point(at) + " to " + point(pivot + engine::Vec2{c * v.x - s * v.y, s * v.x + c * v.y}) + " frames 8\n";
        }
        if (g && (g->GetComponent<game::PipeRoomWallSculpture>() || g->GetComponent<game::JigsawPuzzlePiece>()))
            return "drag " + point(at) + " to " + point(at + engine::Vec2{90, 60}) + " frames 8\n";
        return "click " + point(at) + "\n";
    }
    // The views of tests/walkthrough/views/*.views (of the files named in `only`, when given).
    static std::vector<std::string> Views(const std::set<std::string>& only = {}) {
        std::vector<std::string> views;
        std::set<std::string> seen;
        for (auto& e : std::filesystem::directory_iterator(std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough/views")) {
            if (!only.empty() && !only.count(e.path().stem().string())) continue;
            std::ifstream in(e.path());
            for (std::string line; std::getline(in, line);) {
                std::string v;
                if (line.rfind("view \"", 0) == 0) v = line.substr(6, line.find('"', 6) - 6);
                else if (line.rfind("view ", 0) == 0) v = line.substr(5, line.find(' ', 5) - 5);
                if (!v.empty() && seen.insert(v).second) views.push_back(v);
            }
        }
        return views;
    }
    struct Swept {
        int views = 0, acts = 0;
    };
    // Every clickable thing of every view `setUp`'s game reaches, acted on and left at once,
    // against the same act left later: every object must end the same.
    Swept Sweep(const std::function<void()>& setUp, const std::vector<std::string>& views) {
        Swept n;
        for (const std::string& view : views) {
            setUp();
            if (!PlayLines("go \"" + view + "\"\nwait until cover clear\nwait 0.5\n", "go", 20).empty()) continue;  // not reached
            ++n.views;
            std::vector<std::pair<std::string, engine::Vec2>> spots;
            for (const engine::ClickSpot& s : w.ClickableSpots()) {
                std::string path = w.Get(s.object) ? w.Get(s.object)->path() : "";
                // the ways out, the inventory and the options are not things of the view
                if (path.find("Arrow") == std::string::npos && path.find("Inventory") == std::string::npos &&
                    path.find("Option") == std::string::npos)
                    spots.push_back({path, s.at});
            }
            for (auto& [path, at] : spots) {
                SCOPED_TRACE(view + ": " + path);
                std::string endEarly, endLate;
                auto find = [&] { return w.Find(path); };
                if (!ActAndLeaveAt(setUp, view, find, at, false, endEarly)) continue;
                std::map<std::string, std::string> early = State();
                if (!ActAndLeaveAt(setUp, view, find, at, true, endLate) || endEarly != endLate) continue;
                std::map<std::string, std::string> late = State();
                ++n.acts;
                for (auto& [object, was] : late) {
                    auto it = early.find(object);
                    EXPECT_TRUE(it != early.end() && it->second == was)
                        << object << ": left at once " << (it == early.end() ? "gone" : it->second) << ", left later " << was;
                }
            }
        }
        std::printf("left at once and later: %d acts in %d views\n", n.acts, n.views);
        return n;
    }
    // From `setUp`'s state into the view, the act on the thing `find` finds (again, in the new
    // game) at `at`, then two steps back at once (or, `late`, 6 s on), and on to 12.4 s after the
    // act either way. False when the view or the act could not be played.
    bool ActAndLeaveAt(const std::function<void()>& setUp, const std::string& view, const std::function<engine::ObjRef()>& find,
                       engine::Vec2 at, bool late, std::string& endView) {
        const std::string go = "go \"" + view + "\"\nwait until cover clear\nwait 0.5\n";
        const std::string back = "click \"/Main Camera/UI/ArrowBottom\"\nwait 0.35\nclick \"/Main Camera/UI/ArrowBottom\"\n";
        setUp();
        if (!PlayLines(go, "go", 20).empty()) return false;
        if (!PlayLines(Act(find(), at) + (late ? "wait 6\n" : "wait 0.05\n"), "act").empty()) return false;
        if (!late && gm().nowPosition.value_or("null") != view) return false;  // the act went on into another view
        if (!PlayLines(back + (late ? "wait 6.05\n" : "wait 12\n"), "back", 20).empty()) return false;
        endView = gm().nowPosition.value_or("null");
        return true;
    }

    // The save of a game played in the chain's order (the walkthrough's canonical order, one
    // session) up to and with the step `last`.
    std::string SavePlayedTo(const std::string& last) {
        const std::string steps = std::string(PORCELAIN_SOURCE_DIR) + "/tests/walkthrough";
        walkthrough::StepSet set;
        std::string error;
        EXPECT_TRUE(walkthrough::ReadSteps(steps, set, error)) << error;
        std::vector<int> order = walkthrough::CanonicalOrder(set);
        auto at = std::find(order.begin(), order.end(), set.Find(last));
        EXPECT_NE(at, order.end()) << "no step " << last;
        if (at == order.end()) return "";
        order.erase(at + 1, order.end());
        walkthrough::SessionOptions so;
        so.viewsDir = steps + "/views";
        so.saveStep = set.Find("mirror-save");
        const auto sessions = walkthrough::BuildSessions(set, order, std::vector<bool>(order.size() - 1, false), so);
        engine::Script script;
        EXPECT_TRUE(engine::ParseScript(sessions.at(0).script, last + ".script", script, error)) << error;
        for (const char* f : {"save0", "save1"}) std::filesystem::remove(data / f);  // a first run
        Load();
        engine::RawInput raw;
        engine::ScriptPlayer player(w, script, raw, {[](const std::string&) { return true; }, [](const std::string&) { return true; }});
        for (int frame = 0; frame < 60 * 60 * 20 && !player.finished(); ++frame) {
            if (!player.BeforeFrame()) {
                ADD_FAILURE() << player.error();
                return "";
            }
            raw.ApplyTo(w.input());
            w.Step(kDt);
        }
        EXPECT_TRUE(player.finished()) << "the game up to " << last << " did not end";
        Run("go null\nwait until cover clear\n");
        EXPECT_TRUE(dm().SaveData(game::kGameSlot));
        std::string bytes;
        EXPECT_TRUE(engine::ReadAllText(game::SaveFilePath(game::kGameSlot), bytes));
        return bytes;
    }
    // The game of a save continued from the title, on the panorama.
    void Continued(const std::string& save) {
        // the options of the game played (its resolution among them) are not the sweep's
        std::filesystem::remove(data / "save0");
        w.setScreenSize(1920, 1080);
        std::ofstream(game::SaveFilePath(game::kGameSlot), std::ios::binary | std::ios::trunc) << save;
        Load();
        ASSERT_TRUE(dm().LoadData(game::kGameSlot));
        ToPanorama();
        Seconds(0.5);
    }
    // Whether the long forms of the sweeps are asked for (PORCELAIN_LONG_TESTS=1).
    static bool Long() {
        const char* v = std::getenv("PORCELAIN_LONG_TESTS");
        return v && *v && std::string(v) != "0";
    }
};

TEST_F(LeavingMidway, LeavingRightAfterAnyClickEndsAsLeavingLater) {
    const Swept n = Sweep([this] { EarlyOn(); }, Views());
    // the sweep reaches the restroom, cubicles 1 to 4 and their close-ups
    EXPECT_GE(n.views, 20);
    EXPECT_GE(n.acts, 100);
}

// The same in games further on, continued from a save of the chain played so far: in the pipe
// room just entered, and in the tree just entered (cubicles 3 and 4 open). The short form sweeps
// the views of the area just reached (and, for the tree, the cubicles it grew in);
// PORCELAIN_LONG_TESTS=1 sweeps every view (about a minute).
TEST_F(LeavingMidway, LeavingRightAfterAnyActEndsAsLeavingLaterInThePipeRoom) {
    const std::string save = SavePlayedTo("pipe-room-enter");
    ASSERT_FALSE(save.empty());
    const Swept n = Sweep([&] { Continued(save); }, Long() ? Views() : Views({"pipe_room"}));
    EXPECT_GE(n.views, 4) << "the pipe room, its left and right walls, the valves";
    EXPECT_GE(n.acts, 15);
}

TEST_F(LeavingMidway, LeavingRightAfterAnyActEndsAsLeavingLaterInTheTree) {
    const std::string save = SavePlayedTo("tree-inside");
    ASSERT_FALSE(save.empty());
    const Swept n = Sweep([&] { Continued(save); }, Long() ? Views() : Views({"tree", "cubicles"}));
    EXPECT_GE(n.views, 10) << "the tree's chambers and the maze, cubicles 2 to 4";
    EXPECT_GE(n.acts, 15);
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

// Cubicle 2's clock: a hand let go and left within its snap, or left while still held (Escape
// with the button down), stands on one of its steps when the player comes back and can be turned
// again; the clock set right and left within the check's wait opens as it does a moment later.
TEST_F(LeavingMidway, AClockHandLeftInItsSnapOrHeldStandsOnAStep) {
    const std::string C2 = "/backGround_Restroom/Toilet Cubicle 2/", hour = C2 + "ClockClosed/Hour", minute = C2 + "ClockClosed/Minute";
    // the clock's middle is at world (2219, 260) in the cubicle's view; the hour hand starts at
    // 12, the minute hand at 9 (see tests/walkthrough/cubicles/cubicle2-clock.step)
    const std::string hourTo1030 = "drag at world 2219 300 to at world 2140 340 frames 10\n";
    const std::string hourAskew = "drag at world 2219 300 to at world 2150 330 frames 10\n";  // 10:20 or so: a snap to come
    const std::string minuteTo6 = "drag at world 2160 260 to at world 2219 160 frames 10\n";
    const std::string leave = "click \"/Main Camera/UI/ArrowBottom\"\n";
    struct Case {
        const char* what;
        std::string play;  // in the cubicle's view; it ends out of it
        bool opens;        // the clock stands open afterwards
    } cases[] = {
        {"let go askew, left in the snap", hourAskew + leave, false},
        {"held askew, left by Escape", "press at world 2219 300\nmove at world 2150 330\nwait 0.1\nkey tap Escape\nwait 0.3\nrelease\n", false},
        {"set right, left in the check's wait", hourTo1030 + "wait 0.4\n" + minuteTo6 + leave, true},
        {"set right, the last hand held as Escape is hit",
         hourTo1030 + "wait 0.4\npress at world 2160 260\nmove at world 2219 160\nwait 0.1\nkey tap Escape\nwait 0.3\nrelease\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Run("go \"Toilet Cubicle 2\"\nwait until cover clear\n");
        Run(c.play + "wait until cover clear\nwait 1\n");
        ASSERT_FALSE(Active(hour)) << "the cubicle's view was left";
        EXPECT_EQ(On(C2 + "ClockOpen"), c.opens);
        if (c.opens) continue;
        for (const std::string& hand : {hour, minute}) {
            const float z = Obj(hand)->localEulerAngles().z, step = hand == hour ? 15 : 30;
            EXPECT_NEAR(std::remainder(z, step), 0, 0.01) << hand << " stands at " << z;
        }
        // back in the view the hands still answer: set right, the clock opens
        Run("go \"Toilet Cubicle 2\"\nwait until cover clear\n" + hourTo1030 + "wait 0.4\n" + minuteTo6 + "wait 1\n");
        EXPECT_TRUE(On(C2 + "ClockOpen"));
    }
}

}  // namespace
