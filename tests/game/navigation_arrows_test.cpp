// The side arrows' press feedback, turns and ring wrap, the keys, the fade that blocks input,
// and the top and bottom arrows' long and short ways back.
#include "navigation_fixture.h"

using namespace engine;

namespace gametest {
namespace {

// Adds nothing to the navigation fixture but a suite name. The tests drive the pointer and keys
// frame by frame, then sample the camera's x, the fade cover and the view name partway through
// each timed sequence, so changing a duration means recalculating the waits.
class NavigationArrows : public NavFixture {};

// Pressing the arrow leans the camera 100 units within a second. A release away from the arrow
// lets it settle back, with no fade and no up flag.
TEST_F(NavigationArrows, PressReleasedOutsideLeansAndSettlesWithoutATurn) {
    gm->ScreenArrowMiddle();
    SetCamera({3840, 0, -10});
    PressOn(arrows[2]);
    DragAway();
    StepSeconds(0.5);
    // ease-out: well past half of the 100-unit lean at half the time
    EXPECT_LT(CamX(), 3840 - 60);
    EXPECT_GT(CamX(), 3840 - 100);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(CamX(), 3840 - 100);
    Release();
    EXPECT_FALSE(left->UpAsTrue());
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(CamX(), 3840);
    EXPECT_FALSE(Active(fade));
    EXPECT_EQ(camera->localPosition().z, -10);
}

// One turn. darkX lies one smoothMove (200) short of restX on the side the camera comes from: a
// right turn from 0 jumps to 3640 and eases to 3840, while a right wrap from 11520 jumps to -200
// and eases to 0.
struct TurnCase {
    const char* name;
    int arrow;         // 2 left, 3 right
    bool byKey;
    float startX;
    float darkX;       // where the turn puts the camera, in the dark
    float restX;       // where it settles
};

TEST_F(NavigationArrows, TurnsAroundTheRingAndWrapsAtBothEnds) {
    const float sm = kSmoothMove;
    const TurnCase cases[] = {
        {"left click wraps from the first screen", 2, false, 0, 11520 + sm, 11520},
        {"left click from the second screen", 2, false, 3840, 0 + sm, 0},
        {"left key from the fourth screen", 2, true, 11520, 7680 + sm, 7680},
        {"right click wraps from the fourth screen", 3, false, 11520, -sm, 0},
        {"right click from the first screen", 3, false, 0, 3840 - sm, 3840},
        {"right key wraps from the fourth screen", 3, true, 11520, -sm, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm->ScreenArrowMiddle();
        // y is 30, a height no turn sets, so the y check below proves that turns change x alone.
        SetCamera({c.startX, 30, -10});
        const Key key = c.arrow == 2 ? Key::Left : Key::Right;
        // The key stays down until after the jump has been checked, so the key cases also cover a
        // press held through the dark half.
        if (c.byKey) HoldKey(key, true);
        else Click(arrows[c.arrow]);
        EXPECT_TRUE(Active(fade));  // the screen darkens at once
        StepSeconds(0.15);
        EXPECT_FLOAT_EQ(CamX(), c.darkX);
        EXPECT_TRUE(Active(fade));
        if (c.byKey) HoldKey(key, false);
        // 0.35 s in all: past both 0.15 s halves of the fade, yet early enough that the ease is
        // still running.
        StepSeconds(0.2);
        EXPECT_FALSE(Active(fade));  // lightened after 0.15 s more, while the camera eases in
        EXPECT_NE(CamX(), c.restX);
        StepSeconds(1);
        EXPECT_FLOAT_EQ(CamX(), c.restX);
        EXPECT_EQ(camera->localPosition().y, 30);
        EXPECT_EQ(camera->localPosition().z, -10);
        // An up flag left set here would carry over into the next case.
        EXPECT_FALSE(left->UpAsTrue() || right->UpAsTrue());
    }
}

TEST_F(NavigationArrows, ACameraOffEveryScreenDoesNotMove) {
    gm->ScreenArrowMiddle();
    SetCamera({1000, 0, -10});  // more than smoothMove from 0 and from 3840
    Click(arrows[2]);
    StepSeconds(1.5);
    EXPECT_EQ(CamX(), 1000);
    // The same rule for the lean: a held press off every screen must not move the camera either.
    PressOn(arrows[3]);
    DragAway();
    StepSeconds(1.1);
    Release();
    StepSeconds(1.1);
    EXPECT_EQ(CamX(), 1000);
}

// Each side arrow holds a reference to the other. If the first slide kept running, it would pull
// towards 7680 while the new lean pulls towards 7580.
TEST_F(NavigationArrows, PressingOneSideArrowStopsTheOthersSlide) {
    gm->ScreenArrowMiddle();
    SetCamera({3840, 0, 0});
    Click(arrows[3]);  // turns right to 7680 - 200, then eases to 7680
    // Long enough for the jump to 7480, too short for the ease to finish, so the second press
    // lands mid-slide.
    StepSeconds(0.4);
    const float during = CamX();
    ASSERT_GT(during, 7680 - kSmoothMove);
    ASSERT_LT(during, 7680);
    PressOn(arrows[2]);  // stops the right arrow's settle; leans towards 7680 - 100
    DragAway();
    StepSeconds(1.1);
    EXPECT_FLOAT_EQ(CamX(), 7680 - 100);
    Release();
    StepSeconds(1.1);
    // The settle ends on the screen itself, not at the mid-slide x where the press came.
    EXPECT_FLOAT_EQ(CamX(), 7680);
}

// A null view stands for no view name (nullopt), in which the side arrows are tried; the other
// cases start in a close-up with the bottom arrow shown.
struct BlockedInput {
    const char* name;
    int mode;            // arrow mode number
    const char* view;
    Key key;             // Key::Count: click the bottom arrow instead
};

TEST_F(NavigationArrows, KeysAndClicksDuringAFadeDoNothing) {
    const BlockedInput cases[] = {
        {"left key", 2, nullptr, Key::Left},
        {"right key", 2, nullptr, Key::Right},
        {"escape", 1, "Mirror Pot", Key::Escape},
        {"down", 1, "Mirror Pot", Key::Down},
        {"bottom click", 1, "Mirror Pot", Key::Count},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gm->ScreenArrowByNumber(c.mode);
        gm->nowPosition = c.view ? std::optional<std::string>(c.view) : std::nullopt;
        SetCamera({3840, 0, 0});
        // The fade starts before the input, so its cover is already up when the key or click
        // arrives.
        runner->StartSequence(gm->FadeIn(0.5f));
        if (c.key == Key::Count) Click(arrows[1]);
        else Tap(c.key);
        // Still inside the 0.5 s fade-in. Waiting on through the fade-out shows that blocked input
        // isn't kept and acted on later.
        StepSeconds(0.4);
        runner->StartSequence(gm->FadeOut(0.1f));
        StepSeconds(0.5);
        // A turn that got through would have left the camera at 0 or 7680.
        EXPECT_EQ(CamX(), 3840);
        EXPECT_EQ(gm->nowPosition, c.view ? std::optional<std::string>(c.view) : std::nullopt);
        EXPECT_FALSE(Active(fade));
    }
}

TEST_F(NavigationArrows, EscapeAndDownLeadBackOnlyWhileTheBottomArrowIsShown) {
    for (Key k : {Key::Escape, Key::Down}) {
        SCOPED_TRACE(KeyName(k));
        gm->nowPosition = "Mirror Pot";
        gm->ScreenArrowBottom();
        Tap(k);
        StepSeconds(0.15);
        EXPECT_EQ(gm->nowPosition, "Mirror");
        // Lets the first fade finish; otherwise the next tap could fail because of the fade and
        // not because the arrow is hidden.
        StepSeconds(0.3);
        // the scroll mode hides the bottom arrow: no way back
        gm->nowPosition = "Mirror Pot";
        gm->ScreenArrowScroll();
        Tap(k);
        StepSeconds(0.3);
        EXPECT_EQ(gm->nowPosition, "Mirror Pot");
        EXPECT_FALSE(Active(fade));
    }
}

// The bottom arrow is shown, yet both keys are ignored in this view, while a click on the same
// arrow leads back.
TEST_F(NavigationArrows, InsideTheMazeOnlyAClickGoesBack) {
    gm->nowPosition = "Inside Tree4";
    gm->ScreenArrowBottom();
    // 30000 is on no screen, whereas the checked 23040 is 6 × 3840.
    SetCamera({30000, -2160, -10});
    Tap(Key::Escape);
    Tap(Key::Down);
    StepSeconds(0.3);
    EXPECT_EQ(gm->nowPosition, "Inside Tree4");
    EXPECT_FALSE(Active(fade));
    Click(arrows[1]);
    StepSeconds(0.15);
    EXPECT_EQ(gm->nowPosition, "Inside Tree3");
    EXPECT_EQ(camera->localPosition(), (Vec3{23040, -2160, -10}));
}

// Pipe Room is in longFadePlace, so each half of the fade takes one second and the view changes
// between the halves.
TEST_F(NavigationArrows, ThePipeRoomTakesTheLongWayBack) {
    gm->nowPosition = "Pipe Room";
    gm->ScreenArrowBottom();
    SetCamera({15360, 2160, -10});
    // Odd values that match no view, so the position checked later must have been set by the way
    // back; z has to stay 1000.
    backGround->setLocalPosition({5, 6, 1000});
    Click(arrows[1]);
    StepSeconds(0.5);
    EXPECT_EQ(gm->nowPosition, "Pipe Room");  // still darkening
    EXPECT_NEAR(fade->tint().a, 0.5, 0.05);
    StepSeconds(0.5);
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1");
    EXPECT_EQ(backGround->localPosition(), (Vec3{-635, 240, 1000}));
    EXPECT_EQ(backGround->localScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_EQ(camera->localPosition(), (Vec3{1510, 0, -10}));
    // 1.9 s after the click; the next wait takes it to 2.05 s, just past the two one-second
    // halves.
    StepSeconds(0.9);
    EXPECT_TRUE(Active(fade));  // lightening takes a second too
    StepSeconds(0.15);
    EXPECT_FALSE(Active(fade));
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, false, false, false, false}));
}

// Wire Puzzle isn't in longFadePlace. At 0.15 s the view has already changed, where the long fade
// would still be darkening.
TEST_F(NavigationArrows, AnyOtherViewTakesTheShortFade) {
    gm->nowPosition = "Wire Puzzle";
    gm->ScreenArrowBottom();
    Click(arrows[1]);
    StepSeconds(0.15);
    EXPECT_EQ(gm->nowPosition, "Pipe Room Right");
    StepSeconds(0.2);
    EXPECT_FALSE(Active(fade));
}

TEST_F(NavigationArrows, TheTopArrowOnlyFades) {
    for (const char* view : {"Pipe Room", "Mirror"}) {
        SCOPED_TRACE(view);
        gm->nowPosition = view;
        gm->ScreenArrowTop();
        SetCamera({3840, 0, -10});
        Tap(Key::Up);
        // Stops here if no fade began, since the later check that the cover is gone would then
        // prove nothing.
        ASSERT_TRUE(Active(fade));
        const bool longFade = std::string(view) == "Pipe Room";
        // Each wait ends shortly before its fade does: 1.9 of 2 s, or 0.2 of 0.3 s. The 0.2 s that
        // follows carries both past the end.
        StepSeconds(longFade ? 1.9 : 0.2);
        EXPECT_TRUE(Active(fade));
        StepSeconds(0.2);
        EXPECT_FALSE(Active(fade));
        EXPECT_EQ(gm->nowPosition, view);
        EXPECT_EQ(CamX(), 3840);
        EXPECT_EQ(ShownArrows(), (std::vector<bool>{true, false, false, false, false, false}));
    }
}

}  // namespace
}  // namespace gametest
