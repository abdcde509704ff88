// Leaving a view while something the player set going there is still under way: the basket lids
// of cubicles 1 and 2 are lifted off and set down on the floor; left within the lift (the bottom
// arrow clicked at once), a lid must still end on the floor, its rim lid put away, so that the
// paper under it answers when the player comes back, and a save made after says the same.
#include "real_scene_fixture.h"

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
};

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
