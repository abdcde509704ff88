// What the restroom's things say to an item that is not theirs, played through the real scene as a
// player would (walk there with `go`, select the item, click): every thing that takes an item
// answers any other with a text or a wish, never with silence; a plain click on a thing that
// waits for an item says so too. The lit cigar still burns at any click (its refusal is only the
// unlit cigar's), and a brow lying on the floor says it moves before the floor leads down to both.
#include "real_scene_fixture.h"

#include <cstdio>

#include "game/navigation/GoCommand.h"

namespace {

using gametest::RealScene;

const std::string BG = "/backGround_Restroom/";

class RestroomRefusals : public RealScene {
protected:
    void SetUp() override {
        Load();
        ToPanorama();
    }
    // Runs script lines (with the walkthrough's views files for `go`) to their end.
    void Run(const std::string& lines) { ASSERT_EQ(PlayLines(lines, "refusal"), ""); }

    // A click target: "PATH @ X Y", a point in that object's own units (wherever the view has put
    // it), or an object's path: the middle of its click area (where a player aims; many areas
    // are offset onto the thing they cover)
    std::string Where(const std::string& target) {
        if (size_t at = target.find(" @ "); at != std::string::npos) {
            float x = 0, y = 0;
            EXPECT_EQ(std::sscanf(target.c_str() + at + 3, "%f %f", &x, &y), 2) << target;
            engine::Vec3 p = Obj(target.substr(0, at))->worldMatrix().Point({x, y, 0});
            return "at world " + std::to_string(p.x) + " " + std::to_string(p.y);
        }
        bool found = false;
        engine::Vec2 p = game::ClickPoint(w, Obj(target), found);
        EXPECT_TRUE(found) << target << " has no click area";
        return "at world " + std::to_string(p.x) + " " + std::to_string(p.y);
    }
    std::string Line() { return gm().text->text ? gm().text->text->text : ""; }
    bool Wishing() { return Active("/Main Camera/UI/SelfBubble"); }
    void Clear() {
        gm().TextDel();
        Obj("/Main Camera/UI/SelfBubble")->SetActive(false);
    }
};

// Each thing of the panorama and its close-ups that takes an item (or waits for one), clicked with
// the Fig, which nothing in the restroom takes, and with nothing selected. A thing that takes an
// item and has no words of its own says "That doesn't go there." to the wrong one, where the
// empty hand hears "Nothing happens." or only sees the wish; things with their own words say
// them to both.
TEST_F(RestroomRefusals, EveryThingAnswersAWrongItemAndAnEmptyHand) {
    Give("Fig");
    Give("Pickled Eyeball");
    Give("Eyeball");
    const char* kWrong = "doesn't go there";
    struct Case {
        const char* view;    // where it is clicked ("null": the panorama)
        const char* setup;   // script lines that bring it out, run once in the view
        const char* target;  // what is clicked
        const char* empty;   // the line it shows to an empty hand ("": none; nullptr: not tried)
        const char* wrong;   // the line it shows with the Fig selected
        bool wish;           // the player's wish bubble shows too, both ways
    } cases[] = {
        // the finger out of the drain takes only the ring
        {"Sink Faucet", "click \"/backGround_Restroom/Sink/Blood\"\nwait until active \"/backGround_Restroom/Sink/FingerParent\" timeout 5\nwait 2.5\n",
         "/backGround_Restroom/Sink/FingerParent", "Nothing happens.", kWrong, false},
        // the brows take only the tweezers, the unlit cigar only the lighter
        {"Mona Lisa", "", "/backGround_Restroom/Portrait/Canvas/BrowClicks/Left", "Nothing happens.", kWrong, false},
        {"Mona Lisa", "", "/backGround_Restroom/Portrait/Canvas/BrowClicks/Right", "Nothing happens.", kWrong, false},
        {"Mona Lisa", "", "/backGround_Restroom/Portrait/Canvas/CigarUnlit", "Nothing happens.", kWrong, false},
        // the mouse hole before the hand: something breathes
        {"Mouse Hole", "", "/backGround_Restroom/MouseHole", "breathing", "breathing", false},
        // the gap under door 1: the hand under it waits; out, the hand wishes for the toilet paper
        {"Toilet Cubicle Hand", "", "/backGround_Restroom/Cubicle1Door/Closed/Gap", "palm up", "palm up", false},
        {"Toilet Cubicle Hand", "click \"/backGround_Restroom/Cubicle1Door/Closed/Gap\"\nwait 1\n",
         "/backGround_Restroom/Cubicle1Door/HandPlace/Hand", "", kWrong, true},
        // the skull's empty left socket wishes for an eye; the right eye in its socket takes only
        // the lighter
        {"Cleaning Supplies", "", "/backGround_Restroom/CleaningCorner/SkullScript/LeftSocket", "", kWrong, true},
        {"Cleaning Supplies",
         "select \"Pickled Eyeball\"\nclick \"/backGround_Restroom/CleaningCorner/SkullScript/RightSocket\"\n"
         "wait until active \"/backGround_Restroom/CleaningCorner/RightEye\" timeout 2\n",
         "/backGround_Restroom/CleaningCorner/RightEye", "Nothing happens.", kWrong, false},
        // and the left one, once it is in, no longer wishes for an eye: it takes nothing at all
        {"Cleaning Supplies",
         "select Eyeball\nclick \"/backGround_Restroom/CleaningCorner/SkullScript/LeftSocket\"\n"
         "wait until active \"/backGround_Restroom/CleaningCorner/LeftEye\" timeout 2\nwait 3\n",
         "/backGround_Restroom/CleaningCorner/LeftEye", "Nothing happens.", "Nothing happens.", false},
        // the tool box's padlock says it is locked and wishes for its key; the handle says it is locked
        {"Cleaning Tool Box Door Lock", "", "/backGround_Restroom/CleaningCorner/ToolBoxLock", "Locked.", "Locked.", true},
        {"Cleaning Tool Box Door Lock", "", "/backGround_Restroom/CleaningCorner/ToolBoxZooms/HandleZoom", "Locked.", "Locked.", false},
        // cubicle 1's lock and handle
        {"Toilet Cubicle Door Lock", "", "/backGround_Restroom/Cubicle1Door/Closed/LockZoom", "Locked.", "Locked.", false},
        {"Toilet Cubicle Door Lock", "", "/backGround_Restroom/Cubicle1Door/Closed/HandleZoom", "handle won't turn", "handle won't turn", false},
        // the mirror's glass, the portrait's canvas: a look, whatever is held
        {"Mirror", "", "/backGround_Restroom/Mirror @ 1300 660", "borrowed", "borrowed", false},  // the glass, clear of the reflection and the door
        {"Mona Lisa", "", "/backGround_Restroom/Portrait/Canvas/LookLeft", "behind me", "behind me", false},
        // "Turn Around": the end walls, and the back wall, where the mirror shows a door (a click
        // steps up to it, so once)
        {"Turn Around", "key tap Right\nwait 1.5\n", "/TurnAround/Wall3", "no exit sign", "no exit sign", false},
        {"Turn Around", "key tap Left\nwait 1.5\nkey tap Left\nwait 1.5\n", "/TurnAround/Wall1", "humming", "humming", false},
        {"Turn Around", "key tap Right\nwait 1.5\n", "/TurnAround/Wall2", nullptr, "was a door", false},
        // on the panorama (panned to its left end): the service door
        {"null", "key down Left\nwait 2\nkey up Left\n", "/backGround_Restroom/Service Door", "no handle", "no handle", false},
        // and cubicle 1's locked door: a knock, and a voice
        {"null", "", "/backGround_Restroom/Cubicle1Door/Closed", "Occupied", "Occupied", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.view) + ": " + c.target);
        Run(std::string("go \"") + c.view + "\"\nwait until cover clear\n" + c.setup + "wait 0.5\n");
        for (bool empty : {false, true}) {
            const char* text = empty ? c.empty : c.wrong;
            if (!text) continue;
            SCOPED_TRACE(empty ? "nothing selected" : "the Fig selected");
            Clear();
            if (!empty) {
                Run("select Fig\n");
            } else if (gm().inventory.inventorySelectString) {
                // a click on the selected slot's frame puts the item down
                engine::ObjRef frame = gm().inventorys_choise[gm().inventory.inventorySelectInt];
                engine::Vec2 at = w.WorldToScreen(frame->position());
                w.input().SetPointer(at, true);
                Step(1);
                w.input().SetPointer(at, false);
                Step(1);
            }
            ASSERT_EQ(gm().inventory.inventorySelectString.has_value(), !empty);
            // (the service door knocks before it speaks; a handle rattles, a hand moves: their
            // click areas are back within the second)
            Run("click " + Where(c.target) + "\nwait 1.2\n");
            if (*text) EXPECT_NE(Line().find(text), std::string::npos) << "shows \"" << Line() << "\"";
            else EXPECT_EQ(Line(), "");
            EXPECT_EQ(Wishing(), c.wish) << "shows \"" << Line() << "\"";
            // a wrong item is never taken
            EXPECT_TRUE(Has("Fig"));
        }
    }
}

// In cubicle 1, the flytrap's open head wishes for a beetle, and a wrong item held to it does not
// go there; nothing is eaten.
TEST_F(RestroomRefusals, TheFlytrapsHeadRefusesAWrongItemInWords) {
    Give("Fig");
    InFrontOfCubicle1();
    Run("go \"Venus Flytrap\"\nwait until cover clear\nselect Fig\n");
    Clear();
    Run("click \"/backGround_Restroom/Toilet Cubicle 1/LeftHead\"\nwait 0.5\n");
    EXPECT_NE(Line().find("doesn't go there"), std::string::npos) << Line();
    EXPECT_TRUE(Wishing());
    EXPECT_TRUE(Has("Fig"));
    EXPECT_TRUE(Active("/backGround_Restroom/Toilet Cubicle 1/LeftHead/Open"));
}

// Lit, the cigar burns at the next click whatever is held: its refusal went with the unlit cigar,
// in a continued game too (the fire is saved, the unlit cigar's click area is not).
TEST_F(RestroomRefusals, TheLitCigarBurnsAtAnyClick) {
    Give("Fig");
    Give("Lighter");
    Run("go \"Mona Lisa\"\nwait until cover clear\nselect Lighter\nclick \"/backGround_Restroom/Portrait/Canvas/Cigar\"\n"
        "wait until active \"/backGround_Restroom/Portrait/Canvas/Cigar/Fire\" timeout 2\nwait 1\n");
    EXPECT_FALSE(Active(BG + "Portrait/Canvas/CigarUnlit"));
    EXPECT_TRUE(Has("Lighter")) << "the lighter is kept";
    SaveAndContinue();
    EXPECT_TRUE(Active(BG + "Portrait/Canvas/Cigar/Fire"));
    EXPECT_FALSE(Active(BG + "Portrait/Canvas/CigarUnlit"));
    Clear();
    Run("go \"Mona Lisa\"\nwait until cover clear\nselect Fig\nclick \"/backGround_Restroom/Portrait/Canvas/Cigar\"\nwait 0.2\n");
    EXPECT_TRUE(Active(BG + "Portrait/Canvas/Ashes")) << "the canvas burns";
    EXPECT_EQ(Line().find("Nothing happens"), std::string::npos) << Line();
}

// A brow on the floor under the portrait moves a little; once both lie there, the same click goes
// down to them.
TEST_F(RestroomRefusals, ABrowOnTheFloorMovesAndBothLeadDown) {
    Obj(BG + "FloorBrow1")->SetActive(true);
    Step(1);
    Run("click \"/backGround_Restroom/FloorBrow1/Click\"\nwait 0.5\n");
    EXPECT_NE(Line().find("still moving"), std::string::npos) << Line();
    EXPECT_FALSE(gm().nowPosition.has_value());
    Obj(BG + "FloorBrow2")->SetActive(true);
    Step(1);
    Run("click \"/backGround_Restroom/FloorBrow1/Click\"\nwait until view is \"Floor Eyebrow\" timeout 2\n");
}

// Down on the floor tiles, the brows take the tweezers at the first click and only move a little
// after, in a continued game too.
TEST_F(RestroomRefusals, TheFloorBrowsTakeTheTweezersOnce) {
    Give("Tweezers");
    Obj(BG + "FloorBrow1")->SetActive(true);
    Obj(BG + "FloorBrow2")->SetActive(true);
    Step(1);
    Run("go \"Floor Eyebrow\"\nwait until cover clear\nclick \"/FloorEyebrowScreen/Brows\"\nwait 0.5\n");
    EXPECT_NE(Line().find("take my tweezers"), std::string::npos) << Line();
    EXPECT_FALSE(Has("Tweezers"));
    Clear();
    Run("click \"/FloorEyebrowScreen/Brows\"\nwait 0.5\n");
    EXPECT_NE(Line().find("still moving"), std::string::npos) << Line();
    SaveAndContinue();
    Run("go \"Floor Eyebrow\"\nwait until cover clear\nclick \"/FloorEyebrowScreen/Brows\"\nwait 0.5\n");
    EXPECT_NE(Line().find("still moving"), std::string::npos) << Line();
}

}  // namespace
