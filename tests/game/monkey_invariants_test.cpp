// The monkey's invariants hold over the real scene at rest and catch each kind of break.
#include "engine/Log.h"
#include "real_scene_fixture.h"
#include "tools/monkey/Invariants.h"

namespace gametest {
namespace {

class MonkeyInvariants : public RealScene {
protected:
    // Runs frames with the checks after each; the first failure ("" when none).
    std::string Run(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            Step(1);
            if (!inv.Check()) return inv.failure;
        }
        return "";
    }
    monkey::Invariants inv{w};
};

TEST_F(MonkeyInvariants, TheSceneAtRestKeepsThem) {
    Load();
    EXPECT_EQ(Run(2), "");
}

TEST_F(MonkeyInvariants, ASlotWithoutItsPictureIsCaught) {
    Load();
    gm().inventory.haveItem[2] = "Cheese";
    EXPECT_NE(Run(0.1).find("slot 2 holds \"Cheese\" but shows no picture"), std::string::npos);
}

TEST_F(MonkeyInvariants, AFaultInTheLogIsCaught) {
    Load();
    engine::Log("use of a destroyed object (ignored)");
    EXPECT_NE(Run(0.1).find("log: use of a destroyed object"), std::string::npos);
}

TEST_F(MonkeyInvariants, AFadeCoverThatNeverClearsIsCaught) {
    Load();
    gm().fade->SetActive(true);
    EXPECT_EQ(Run(monkey::kFadeLimit - 1), "");
    EXPECT_NE(Run(2).find("fade cover has been up"), std::string::npos);
}

TEST_F(MonkeyInvariants, AScrollArrowInACloseUpIsCaught) {
    Load();
    gm().nowPosition = "Mirror";
    gm().fade->SetActive(false);
    gm().ScreenArrowScroll();
    EXPECT_NE(Run(monkey::kArrowGrace + 1).find("a scroll arrow shows in the view \"Mirror\""), std::string::npos);
}

TEST_F(MonkeyInvariants, ACloseUpWithNothingLeadingOutIsCaught) {
    Load();
    gm().nowPosition = "Mirror";
    gm().fade->SetActive(false);
    gm().ScreenArrowNone();
    EXPECT_EQ(Run(monkey::kArrowGrace + 1), "");  // the mirror's things can still be clicked
    for (engine::ObjRef r : w.AllObjects())
        if (r->area && r->activeInHierarchy()) r->setAreaEnabled(false);
    EXPECT_NE(Run(monkey::kArrowGrace + 1).find("nothing leads out of the view \"Mirror\""), std::string::npos);
}

}  // namespace
}  // namespace gametest
