// The panorama: continuous pans by pointer and key together, the clamp and hiding at the ends,
// the step arrows, and the delayed arrow mode.
#include "navigation_fixture.h"
#include "game/navigation/ScreenArrowScroll_Left_ver2.h"
#include "game/navigation/ScreenArrowScroll_Right_ver2.h"
#include "game/navigation/StartScreenArrowControl.h"

using namespace engine;

namespace gametest {
namespace {

// Runs the continuous pan arrows, where arrows[4] pans left and arrows[5] right. HoldKey, PressOn
// and Release each run one frame of their own, so the distances expected below count those frames
// along with the StepFrames ones.
class NavigationScroll : public NavFixture {
protected:
    static constexpr float kPerFrame = 1024 * kDt;  // 16 units a frame

    // Camera and shadow start at the same x because the tests later expect the shadow to stand
    // where the camera does.
    void At(float x) {
        SetCamera({x, 0, -10});
        scrollShadow->setLocalPosition({x, 0, 0});
        gm->ScreenArrowScroll();
    }
};

TEST_F(NavigationScroll, HoldingTheLeftArrowAtTheLeftEndHidesItAndStops) {
    At(0);
    HoldKey(Key::Left, true);
    EXPECT_EQ(CamX(), 0);
    // At the end the arrow is hidden by its alpha alone: the object's click area stays enabled, so
    // the scroll code itself has to refuse the press.
    EXPECT_EQ(arrows[4]->tint().a, 0);
    EXPECT_TRUE(arrows[4]->areaEnabled());
    EXPECT_FALSE(scrollLeft->Panning());
    // The key is physically down, yet the arrow does not count it as held, so nothing pans in the
    // frames that follow.
    EXPECT_FALSE(scrollLeft->IsKeydown());
    StepFrames(10);
    EXPECT_FALSE(scrollLeft->Panning());
    HoldKey(Key::Left, false);
    PressOn(arrows[4]);  // hidden by its tint: the press is ignored
    EXPECT_FALSE(scrollLeft->IsMouseDown());
    EXPECT_FALSE(scrollLeft->Panning());
    Release();
}

TEST_F(NavigationScroll, TheRightEndClampsAndHidesTheRightArrow) {
    At(3700);
    HoldKey(Key::Right, true);
    StepFrames(5);
    // From 3700 the pan goes 3716, 3732, then 3748 is cut to 3738 in the third of the six frames.
    EXPECT_EQ(CamX(), 3738);
    EXPECT_EQ(scrollShadow->localPosition().x, 3738);
    EXPECT_EQ(arrows[5]->tint().a, 0);
    EXPECT_FALSE(scrollRight->Panning());
    HoldKey(Key::Right, false);
    // panning back left shows the right arrow again in the first frame
    HoldKey(Key::Left, true);
    EXPECT_EQ(arrows[5]->tint().a, 1);
    EXPECT_FLOAT_EQ(CamX(), 3738 - kPerFrame);
    HoldKey(Key::Left, false);
}

TEST_F(NavigationScroll, APointerPressDuringAKeyPanDoesNotStartASecondPanNorStopIt) {
    At(1000);
    HoldKey(Key::Right, true);
    EXPECT_FLOAT_EQ(CamX(), 1000 + kPerFrame);
    PressOn(arrows[5]);
    EXPECT_TRUE(scrollRight->IsMouseDown());
    // Key and pointer together still move 16 a frame: 1000, 1016 with the key, 1032 with the
    // press. Two pans would give 1048 here.
    EXPECT_FLOAT_EQ(CamX(), 1000 + 2 * kPerFrame);  // one pan, one speed
    StepFrames(3);
    EXPECT_FLOAT_EQ(CamX(), 1000 + 5 * kPerFrame);
    Release();  // the key still holds it
    EXPECT_FLOAT_EQ(CamX(), 1000 + 6 * kPerFrame);
    EXPECT_TRUE(scrollRight->Panning());
    HoldKey(Key::Right, false);
    // Read after the frame of the release, so what is checked is that the frames after it add
    // nothing.
    const float stopped = CamX();
    StepFrames(3);
    EXPECT_EQ(CamX(), stopped);
    EXPECT_FALSE(scrollRight->Panning());
}

TEST_F(NavigationScroll, ReleasingTheKeyWhileThePointerHoldsKeepsPanning) {
    At(2000);
    HoldKey(Key::Left, true);
    PressOn(arrows[4]);
    HoldKey(Key::Left, false);
    EXPECT_TRUE(scrollLeft->Panning());
    StepFrames(4);
    // Seven frames pan: the key's, the press's, the key release's and four more, which is 2000 -
    // 112 = 1888.
    EXPECT_FLOAT_EQ(CamX(), 2000 - 7 * kPerFrame);
    Release();
    const float stopped = CamX();
    StepFrames(3);
    EXPECT_EQ(CamX(), stopped);
    EXPECT_FALSE(scrollLeft->Panning());
}

TEST_F(NavigationScroll, PanningRightFromTheLeftEndShowsTheLeftArrowAgain) {
    At(0);
    arrows[4]->setTint({1, 1, 1, 0});  // as the way back leaves it at the left end
    PressOn(arrows[5]);
    EXPECT_EQ(arrows[4]->tint().a, 1);
    StepFrames(9);
    Release();
    // The press and nine frames pan, 160 units; the frame of the Release adds none, since no key
    // holds the pan.
    EXPECT_FLOAT_EQ(CamX(), 10 * kPerFrame);
    EXPECT_FLOAT_EQ(scrollShadow->localPosition().x, CamX());
}

TEST_F(NavigationScroll, AFadeBlocksEveryScrollInput) {
    At(1000);
    // The fade lasts a second and the key is down and up again within seven frames, so all of the
    // input falls inside it.
    runner->StartSequence(gm->FadeIn(1));
    HoldKey(Key::Right, true);
    StepFrames(5);
    HoldKey(Key::Right, false);
    EXPECT_EQ(CamX(), 1000);
    EXPECT_FALSE(scrollRight->Panning());
}

// Step arrows move the camera by a fixed 1000 between 0 and 3000 in half a second. Both share one
// shadow and one blocker, and each knows the other so that it can show it again.
class NavigationScrollStep : public NavFixture {
protected:
    game::ScreenArrowScroll_Left_ver2* stepLeft = nullptr;
    game::ScreenArrowScroll_Right_ver2* stepRight = nullptr;
    ObjRef leftObj, rightObj, scrollFade;

    NavigationScrollStep() {
        gm->ScreenArrowNone();  // the continuous arrows stay out of the way
        leftObj = MakeSprite("StepLeft", ui, {-1700, 500, 0}, true);
        rightObj = MakeSprite("StepRight", ui, {1700, 500, 0}, true);
        scrollFade = MakeSprite("ScrollFade", {}, {0, 0, 5000}, false);
        scrollFade->SetActive(false);
        stepLeft = w.Get(leftObj)->AddComponent<game::ScreenArrowScroll_Left_ver2>();
        stepRight = w.Get(rightObj)->AddComponent<game::ScreenArrowScroll_Right_ver2>();
        stepLeft->minX = 0;
        stepRight->maxX = 3000;
        // The casts give the braced list one element type, the shared base, without which it could
        // not be looped over.
        for (game::ScreenArrowScrollStep* s : {(game::ScreenArrowScrollStep*)stepLeft, (game::ScreenArrowScrollStep*)stepRight}) {
            s->moveTime = 0.5f;
            s->scrollShadow = scrollShadow;
            s->scrollFade = scrollFade;
        }
        stepLeft->moveX = -1000;
        stepLeft->anotherArrow = rightObj;
        stepRight->moveX = 1000;
        stepRight->anotherArrow = leftObj;
        // The first frame comes after the limits and links are set, so the arrows do not run a
        // frame without them.
        w.Step(kDt);
    }
};

TEST_F(NavigationScrollStep, AClickStepsSmoothlyBehindTheBlocker) {
    SetCamera({0, 0, -10});
    scrollShadow->setLocalPosition({0, 0, 0});
    leftObj->SetActive(false);  // at the left end the left step arrow is off
    Click(rightObj);
    EXPECT_TRUE(Active(scrollFade));
    EXPECT_TRUE(Active(leftObj));
    EXPECT_EQ(leftObj->tint().a, 1);
    StepFrames(15);  // a quarter second of the step, counting its first frame: half the way
    // 16 frames of 1/64 second are half of moveTime, and the smooth step is halfway at half its
    // time.
    EXPECT_NEAR(CamX(), 500, 1e-2);
    Click(rightObj);  // blocked while the step runs
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(CamX(), 1000);
    EXPECT_FLOAT_EQ(scrollShadow->localPosition().x, 1000);
    // Had the second click started a step of 0.5 seconds, the blocker would still be on after 0.3.
    EXPECT_FALSE(Active(scrollFade));
    EXPECT_TRUE(Active(rightObj));
}

TEST_F(NavigationScrollStep, TheLastStepHidesTheArrowAtOnceAndSwitchesItOff) {
    SetCamera({2000, 0, -10});
    scrollShadow->setLocalPosition({2000, 0, 0});
    Tap(Key::Right);
    // This step from 2000 lands on maxX, so the arrow turns invisible as the step starts, but its
    // object stays active until the camera has arrived.
    EXPECT_EQ(rightObj->tint().a, 0);
    EXPECT_TRUE(Active(rightObj));
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CamX(), 3000);
    EXPECT_FALSE(Active(rightObj));
    Tap(Key::Right);  // gone: no step past the end
    // Longer than moveTime, so a step wrongly taken would have finished and would show in the
    // camera's x.
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(CamX(), 3000);
    // the left one steps back and shows the right one again
    Tap(Key::Left);
    EXPECT_TRUE(Active(rightObj));
    EXPECT_EQ(rightObj->tint().a, 1);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(CamX(), 2000);
}

// The left arrow is still active here, so it is the camera standing at minX that stops the click
// and the key.
TEST_F(NavigationScrollStep, TheLeftStepArrowDoesNothingAtItsEnd) {
    SetCamera({0, 0, -10});
    Click(leftObj);
    Tap(Key::Left);
    StepSeconds(0.6);
    EXPECT_EQ(CamX(), 0);
    EXPECT_FALSE(Active(scrollFade));
}

// The flags to set and the arrows then expected, by index: 0 for top, 1 for bottom, 2 and 3 for
// middle, 4 and 5 for scroll.
struct ControlCase {
    bool bottom, top, middle, none;
    std::vector<bool> shown;
};

// Flags are tried in the order bottom, top, middle, none. The first three cases set two neighbours
// to show which wins; with no flag the scroll arrows stay.
TEST_F(NavigationScroll, StartScreenArrowControlSetsTheFirstFlaggedModeAfterItsDelay) {
    const std::vector<bool> scroll{false, false, false, false, true, true};
    const ControlCase cases[] = {
        {true, true, false, false, {false, true, false, false, false, false}},
        {false, true, true, false, {true, false, false, false, false, false}},
        {false, false, true, true, {false, false, true, true, false, false}},
        {false, false, false, true, std::vector<bool>(6, false)},
        {false, false, false, false, scroll},
    };
    for (const auto& c : cases) {
        // The case before left another mode, so each starts again from the scroll arrows.
        gm->ScreenArrowScroll();
        ObjRef o = w.CreateObject("Control");
        auto* s = w.Get(o)->AddComponent<game::StartScreenArrowControl>();
        s->bottom = c.bottom;
        s->top = c.top;
        s->middle = c.middle;
        s->none = c.none;
        s->delayTime = 0.5f;
        // 0.4 seconds is short of the 0.5 delay and the next 0.2 goes past it, so the change is
        // pinned between the two checks.
        StepSeconds(0.4);
        EXPECT_EQ(ShownArrows(), scroll);
        StepSeconds(0.2);
        EXPECT_EQ(ShownArrows(), c.shown);
        w.Destroy(o);
    }
}

}  // namespace
}  // namespace gametest
