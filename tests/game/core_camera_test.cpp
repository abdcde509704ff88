// Camera moves and the panorama snap, the screen fades and the arrow modes.
#include <functional>

#include "GameFixture.h"

using namespace engine;

namespace gametest {
namespace {

// Drives the game manager's camera, fade and arrow calls directly and reads the result from the
// scene objects. Everything the tests touch comes from GameFixture, so the class adds nothing.
// Checks placed before a StepFrames or StepSeconds call show what happens at once, and those after
// it show what the running sequences and scheduled calls do. Camera moves and fades share the one
// cover object, so a move with a fade time is checked through the cover as well as through the
// camera.
class CameraTest : public GameFixture {};

// Screens are 3840 units wide, and a camera at most 100 units from a multiple of that is pulled
// onto it. So 3740 becomes 3840, while 3739 is 101 away and stays. Only x may change.
TEST_F(CameraTest, SortSnapsWithinOneHundredUnitsBoundsIncluded) {
    const struct {
        float x, expected;
    } cases[] = {{3745, 3840}, {3740, 3840}, {3940, 3840}, {3941, 3941}, {3739, 3739}, {-100, 0},
                 {100, 0},     {-101, -101}, {11620, 11520}, {11621, 11621}, {7680, 7680}, {15360, 15360}};
    for (auto c : cases) {
        SCOPED_TRACE(c.x);
        camera->setLocalPosition({c.x, 2160, -10});
        gm->CameraSort();
        EXPECT_EQ(camera->localPosition(), (Vec3{c.expected, 2160, -10}));
    }
}

TEST_F(CameraTest, SortStopsWhatRunsOnTheSideArrows) {
    auto* onArrow = w.Get(arrows[2])->AddComponent<SeqRunner>();
    // The move runs on the arrow's own runner, not on the game manager's, so the sort has to reach
    // into the arrow to stop it. Both side arrows must still be active afterwards.
    SeqHandle h = onArrow->StartSequence(gm->Move(arrows[2], 500, 0, 5));
    StepFrames(2);
    ASSERT_TRUE(onArrow->IsRunning(h));
    gm->CameraSort();
    EXPECT_FALSE(onArrow->IsRunning(h));
    EXPECT_TRUE(arrows[2]->activeSelf());
    EXPECT_TRUE(arrows[3]->activeSelf());
}

TEST_F(CameraTest, MoveSnapsFirstThenMovesByWholeScreens) {
    // Ten units off the screen at 7680: the snap comes first, so one screen to the left ends at
    // 3840 and not at 3850.
    camera->setLocalPosition({7690, 0, 0});
    gm->CameraMove(-1, 0);
    EXPECT_EQ(camera->position(), (Vec3{3840, 0, 0}));
    gm->CameraMove(1, 1);
    EXPECT_EQ(camera->position(), (Vec3{7680, 2160, 0}));
    gm->CameraMove(0, -2);
    EXPECT_EQ(camera->position(), (Vec3{7680, -2160, 0}));
}

TEST_F(CameraTest, MoveWithAZeroFadeJumpsOnTheNextFrameUnderACover) {
    gm->CameraMove(0, -1, 0);
    EXPECT_TRUE(Active(fade));
    EXPECT_EQ(fade->tint().a, 0.0f);
    EXPECT_EQ(camera->position(), (Vec3{0, 0, 0}));
    // The camera waits for the frame even with no fade time. The move and the whole fade-out then
    // fall into this one step.
    StepFrames(1);
    EXPECT_EQ(camera->position(), (Vec3{0, -2160, 0}));
    EXPECT_EQ(fade->tint().a, 1.0f);  // opaque for that moment
    EXPECT_FALSE(Active(fade));       // and switched off by the scheduled call
}

TEST_F(CameraTest, MoveUnderAFadeTakesTwiceItsTime) {
    const double t0 = w.time();
    gm->CameraMove(1, 0, 0.25f);
    StepSeconds(0.25 - kDt);
    EXPECT_EQ(camera->position().x, 0);
    // The cover must be nearly opaque just before the jump. Two frames of tolerance at 1/64 s give
    // 1 - 2/16 = 0.875.
    EXPECT_GE(fade->tint().a, 1 - 2 * kDt / 0.25f);
    StepFrames(1);
    EXPECT_EQ(camera->position().x, 3840);
    // The half frame taken off keeps rounding in the clock from adding a step past the end, where
    // the cover is already off.
    while (w.time() < t0 + 0.5 - kDt / 2) {
        EXPECT_TRUE(Active(fade));
        StepFrames(1);
    }
    EXPECT_FALSE(Active(fade));
}

TEST_F(CameraTest, FadeInCoversAndCatchesClicksUntilFadeOutEnds) {
    runner->StartSequence(gm->FadeIn(0.15f));
    EXPECT_TRUE(Active(fade));
    EXPECT_TRUE(fade->areaEnabled());
    // The cover lies over the first slot and must win the hit test, or the player could click
    // items during a fade.
    EXPECT_EQ(w.HitTest(slots[0]->position().xy()), fade);
    StepSeconds(0.3);
    EXPECT_GE(fade->tint().a, 1.0f);
    EXPECT_TRUE(Active(fade));  // stays until a fade-out removes it
    runner->StartSequence(gm->FadeOut(0.15f));
    // A sequence runs up to its first wait inside StartSequence, so one frame's share of the fade
    // is already gone here.
    EXPECT_EQ(fade->tint().a, 1 - kDt / 0.15f);
    StepSeconds(0.15 - kDt);
    EXPECT_TRUE(Active(fade));
    StepFrames(1);
    EXPECT_FALSE(Active(fade));
    EXPECT_LE(fade->tint().a, 0.0f);
}

// With no duration neither fade takes a step: alpha keeps its starting value, 0 for the fade-in
// and 1 for the fade-out. Only the fade-out switches the cover off, one frame later.
TEST_F(CameraTest, ZeroFades) {
    runner->StartSequence(gm->FadeIn(0));
    EXPECT_TRUE(Active(fade));
    EXPECT_EQ(fade->tint().a, 0.0f);
    StepFrames(3);
    EXPECT_TRUE(Active(fade));
    EXPECT_EQ(fade->tint().a, 0.0f);
    runner->StartSequence(gm->FadeOut(0));
    EXPECT_EQ(fade->tint().a, 1.0f);
    StepFrames(1);
    EXPECT_FALSE(Active(fade));
}

TEST_F(CameraTest, FadeInDoesNotCancelAPendingSwitchOff) {
    runner->StartSequence(gm->FadeIn(0));
    runner->StartSequence(gm->FadeOut(0.5f));
    StepSeconds(0.25);
    // This fade-in is a quarter done when the switch-off scheduled at 0.5 s arrives and hides the
    // cover under it.
    runner->StartSequence(gm->FadeIn(1));
    StepSeconds(0.25);
    EXPECT_FALSE(Active(fade));  // the earlier fade-out's call still ran
}

// Runs all 25 ordered pairs, a mode after itself included, so no mode may rely on what the
// previous one left shown.
TEST_F(CameraTest, ArrowModesShowAndHideTheSixArrows) {
    using Mode = std::function<void(game::GameManager&)>;
    const struct {
        const char* name;
        Mode mode;
        bool shown[6];
    } table[] = {
        {"Top", [](auto& g) { g.ScreenArrowTop(); }, {true, false, false, false, false, false}},
        {"Bottom", [](auto& g) { g.ScreenArrowBottom(); }, {false, true, false, false, false, false}},
        {"Middle", [](auto& g) { g.ScreenArrowMiddle(); }, {false, false, true, true, false, false}},
        {"Scroll", [](auto& g) { g.ScreenArrowScroll(); }, {false, false, false, false, true, true}},
        {"None", [](auto& g) { g.ScreenArrowNone(); }, {false, false, false, false, false, false}},
    };
    // every mode after every other mode
    for (const auto& before : table)
        for (const auto& row : table) {
            SCOPED_TRACE(std::string(before.name) + " then " + row.name);
            before.mode(*gm);
            row.mode(*gm);
            for (int i = 0; i < 6; ++i) {
                EXPECT_EQ(Shown(arrows[i]), row.shown[i]) << "arrow " << i;
                // A hidden arrow is transparent and unclickable, but its object stays active.
                if (!row.shown[i]) {
                    EXPECT_EQ(arrows[i]->tint(), (Color{1, 1, 1, 0}));
                    EXPECT_FALSE(arrows[i]->areaEnabled());
                }
                EXPECT_TRUE(arrows[i]->activeSelf());
            }
        }
}

// Numbers 1 to 4 mean bottom, middle, top and none. Number 5 means scroll, and needs allowScroll
// to be true.
TEST_F(CameraTest, ArrowModeByNumber) {
    const struct {
        int number;
        bool allowScroll;
        bool shown[6];
    } cases[] = {
        {1, false, {false, true, false, false, false, false}},
        {2, false, {false, false, true, true, false, false}},
        {3, false, {true, false, false, false, false, false}},
        {4, false, {false, false, false, false, false, false}},
        {5, true, {false, false, false, false, true, true}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.number);
        gm->ScreenArrowByNumber(c.number, c.allowScroll);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Shown(arrows[i]), c.shown[i]) << "arrow " << i;
    }
    // numbers without a mode leave the arrows as they are
    gm->ScreenArrowTop();
    // Here 5 is passed without allowScroll, so it must be ignored like the numbers that have no
    // mode.
    for (int n : {0, 5, 6, -1}) {
        gm->ScreenArrowByNumber(n);
        EXPECT_TRUE(Shown(arrows[0]));
        EXPECT_FALSE(Shown(arrows[4]));
    }
}

TEST_F(CameraTest, ResetBackGround) {
    // Starts shifted and enlarged, so that a reset of only the position or only the scale would
    // fail.
    backGround->setLocalPosition({-1200, 600, 0});
    backGround->setLocalScale({2.5f, 2.5f, 2.5f});
    gm->ResetBackGround(backGround);
    EXPECT_EQ(backGround->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(backGround->localScale(), (Vec3{1, 1, 1}));
}

}  // namespace
}  // namespace gametest
