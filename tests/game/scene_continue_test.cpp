// A continued game shows a solved thing as the player left it, where the save keeps only that it
// is solved: played through the real scene by the walkthrough's steps, saved, loaded afresh and
// continued. (Found by comparing, view by view, the game that saved with the game continued.)
#include "real_scene_fixture.h"

namespace {

using gametest::RealScene;

class Continue : public RealScene {
protected:
    void Play(const std::string& step) { ASSERT_EQ(PlayStep(step), "") << step; }
    bool On(const std::string& path) { return Obj(path)->activeSelf(); }
};

// The hand model in the sink drawer opened its fist for the portrait's pose: continued, it still
// holds that pose (it was all straight fingers over an open palm).
TEST_F(Continue, TheOpenedHandModelKeepsThePortraitsPose) {
    Load();
    ToPanorama();
    Give("Tweezers");
    Play("restroom/portrait-eyebrows.step");
    Play("restroom/sink-drawer-lighter.step");
    SaveAndContinue();
    ASSERT_EQ(PlayLines("go \"Sink Drawer\"\n"), "");
    const std::string hand = "/backGround_Restroom/Drawer/Open/";
    EXPECT_TRUE(On(hand + "PalmOpen"));
    const struct {
        const char* finger;
        const char* pose;
    } answer[] = {{"Thumb", "Folded"}, {"Index", "Straight"}, {"Middle", "Bent1"}, {"Ring", "Bent2"}, {"Little", "Straight"}};
    for (auto& a : answer)
        for (const char* pose : {"Straight", "Bent1", "Bent2", "Folded"})
            EXPECT_EQ(On(hand + a.finger + "/" + pose), std::string(pose) == a.pose) << a.finger << " " << pose;
}

}  // namespace

namespace {

// Back on the panorama from cubicle 1, its close-up is put away, as in a continued game (which
// starts with it off): left on, its picture of the wall lay over the portrait's open safe.
TEST_F(Continue, LeavingCubicleOnePutsItsCloseUpAway) {
    Load();
    InFrontOfCubicle1();
    const std::string closeUp = "/backGround_Restroom/Toilet Cubicle 1";
    ASSERT_EQ(PlayLines("go \"Toilet Cubicle 1\"\nwait until cover clear\n"), "");
    EXPECT_TRUE(On(closeUp));
    ASSERT_EQ(PlayLines("go null\nwait until cover clear\n"), "");
    EXPECT_FALSE(On(closeUp));
    // and the way in still works, again and again
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(PlayLines("go \"Venus Flytrap\"\nwait until cover clear\n"), "");
        EXPECT_TRUE(Active(closeUp + "/FlytrapPot"));
        ASSERT_EQ(PlayLines("go \"Mona Lisa\"\nwait until cover clear\n"), "");
        EXPECT_FALSE(On(closeUp));
    }
}

}  // namespace

namespace {

// Saved at the first look in the mirror (the steam writing not there yet, it comes with the first
// step back): the continued game, which starts stepped back, shows the writing as the game played
// on does.
TEST_F(Continue, SavedAtTheFirstLookTheMirrorShowsItsSteamWritingAsPlayedOn) {
    const std::string steam = "/backGround_Restroom/Mirror/Steam";
    Load();
    ToPanorama();
    ASSERT_EQ(PlayLines("go Mirror\nwait until cover clear\nclick \"/backGround_Restroom/Mirror/Reflection\"\nwait 0.5\n"), "");
    ASSERT_FALSE(Obj(steam)->activeSelf()) << "not before the first step back";
    ASSERT_EQ(PlayLines("go null\nwait until cover clear\n"), "");
    EXPECT_TRUE(Obj(steam)->activeSelf()) << "played on";
    ASSERT_TRUE(w.LoadSceneNow("Game"));
    Step(1);
    ASSERT_TRUE(dm().LoadData(1));
    ToPanorama();
    Seconds(0.5);
    EXPECT_TRUE(Obj(steam)->activeSelf()) << "continued";
}

}  // namespace
