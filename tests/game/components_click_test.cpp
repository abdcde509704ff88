// The click components: pointer presses, releases, clicks, drags and hovers turned into moves,
// rotations, switches, sounds and texts.
#include <cmath>

#include "GameFixture.h"
#include "game/components/OnClickDownMove.h"
#include "game/components/OnClickMove.h"
#include "game/components/OnClickMove_ReturnTrip.h"
#include "game/components/OnClickObjectDownOnUpOff.h"
#include "game/components/OnClickObjectOnOff.h"
#include "game/components/OnClickRotate.h"
#include "game/components/OnClickRotate_Key.h"
#include "game/components/OnClickSFX.h"
#include "game/components/OnClickTextPrint.h"
#include "game/components/OnDragRotate.h"
#include "game/components/OnDragRotateSort.h"
#include "game/components/OnEnterActiveImage.h"
#include "game/components/OnEnterObjectOnExitOnOff.h"

namespace {

using engine::ObjRef;
using engine::Vec3;
using namespace game;

// Drives the click components the way a player would: a test attaches components to a sprite, sets
// their public fields, feeds pointer states to the world and steps it, then reads positions,
// angles, click areas, texts and played sounds. The two sprites are default member initializers,
// so they are made while the fixture is constructed, after the GameFixture base and before SetUp
// runs; MakeSprite may rely on nothing that SetUp prepares.
class ComponentsClick : public gametest::GameFixture {
protected:
    // A clickable object in front of everything else of the fixture, and a plain one to act on.
    ObjRef button = MakeSprite("Button", {}, {-600, 300, -50}, true);
    // Starts at (400, -300); tests that don't place it themselves build their expected values on
    // this, such as y = -300 + 100 = -200 after a move of 100.
    ObjRef target = MakeSprite("Target", {}, {400, -300, 0}, true);

    // Returns the new component so that the test can set its fields. Most tests do that and then
    // step one frame before the first click.
    template <class T> T* On(ObjRef o) { return w.Get(o)->AddComponent<T>(); }

    // Puts the pointer down at the object's world position and runs one frame, so what the press
    // causes in that frame can be checked on return. The pointer stays down until Release.
    void Press(ObjRef o) {
        w.input().SetPointer(w.WorldToScreen(o->position()), true);
        w.Step(kDt);
    }
    // Lifts the pointer where it already is. After Press this means the release happens over the
    // same spot, unless a drag moved the pointer in between.
    void Release() {
        w.input().SetPointer(w.input().pointer(), false);
        w.Step(kDt);
    }
    // Serves both drags and hovers: held = true moves a pressed pointer, held = false moves one
    // with no button down.
    void PointAt(Vec3 world, bool held) {
        w.input().SetPointer(w.WorldToScreen(world), held);
        w.Step(kDt);
    }
    // Counts exact clip names. The number set on a component appears here padded to two digits, so
    // sound 6 is looked up as "sfx/06"; the unpadded name would count 0.
    size_t Played(const std::string& clip) const {
        size_t n = 0;
        for (auto& s : w.soundsPlayed()) n += s == clip;
        return n;
    }
    // The signed difference of two angles in degrees, within -180..180.
    static float AngleBetween(float a, float b) { return std::remainder(a - b, 360.0f); }
    float Y(ObjRef o) const { return o->localPosition().y; }
    float X(ObjRef o) const { return o->localPosition().x; }
};

// ---------------------------------------------------------------- OnDragRotateSort

struct SnapCase {
    // Angle and interval are in degrees; offset is the signed turn that brings the angle to its
    // step by the short way round.
    float angle, interval, offset;
};

// The angle is first brought into 0..360, divided by the interval and rounded, and the difference
// is then wrapped into -180..180. For 46 and 90: 0.51 rounds to 1, the target is 90 and the turn
// +44. For 315 and 90: 3.5 rounds to the even 4, the target is 360 and the turn +45. Rounding
// halves upwards instead would break the 45, 225 and 15 rows.
TEST(ComponentsClickSnap, OffsetToTheNearestStepWithHalvesToEven) {
    const SnapCase cases[] = {
        {44, 90, -44},   {46, 90, 44},    {45, 90, -45},  // a half step goes to the even multiple, 0
        {135, 90, 45},   {225, 90, -45},  {315, 90, 45},  // 1.5 -> 2, 2.5 -> 2, 3.5 -> 4
        {350, 90, 10},   {0, 90, 0},      {-10, 90, 10},  // 360 is reached forwards; -10 reads as 350
        {15, 30, -15},   {45, 30, 15},    {90, 90, 0},
        {260, 500, -120},  // target 500: +240 becomes -120
        {359, 720, 1},     // target 0: -359 becomes +1
        {123, 0, 0},       // no steps: no turn
    };
    for (const SnapCase& c : cases)
        EXPECT_NEAR(OnDragRotateSort::SnapOffset(c.angle, c.interval), c.offset, 1e-4)
            << "angle " << c.angle << " interval " << c.interval;
}

// No drag takes place: press and release alone are enough to start the settling. From 46 degrees
// the nearest multiple of 90 is 90, a turn of +44 spread over sortTime.
TEST_F(ComponentsClick, ReleasedDialSettlesOnTheNearestStepWithItsClickAreaOff) {
    auto* sort = On<OnDragRotateSort>(button);
    sort->interval = 90;
    sort->sortTime = 0.25f;
    sort->colliderOff = true;
    button->setLocalEulerAngles({0, 0, 46});
    StepFrames(1);
    Press(button);
    Release();
    // Checked before any further frame runs: the click area has to be off as soon as the release
    // is handled, or the dial could be grabbed again while it turns.
    EXPECT_FALSE(button->areaEnabled());
    // 0.3 s outlasts the sortTime of 0.25 s, so the turn has ended and the area has been handed
    // back.
    StepSeconds(0.3);
    EXPECT_NEAR(button->localEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(button->areaEnabled());
}

// An interval of 0 can't be divided by, so the dial keeps its 33 degrees and the component logs a
// message naming its object. The test matches that text word for word, so rewording the log means
// changing it here too.
TEST_F(ComponentsClick, ZeroIntervalLeavesTheDialAsItIs) {
    auto* sort = On<OnDragRotateSort>(button);
    sort->sortTime = 0.25f;
    button->setLocalEulerAngles({0, 0, 33});
    StepFrames(1);
    Click(button);
    StepSeconds(0.3);
    EXPECT_NEAR(button->localEulerAngles().z, 33, 1e-4);
    EXPECT_TRUE(Logged("OnDragRotateSort on \"Button\": interval 0 has no steps to snap to"));
}

// ---------------------------------------------------------------- OnDragRotate

TEST_F(ComponentsClick, DraggedObjectPointsItsUpAtThePointer) {
    // The angle is the pointer's direction seen from the object, minus 90 because an unrotated
    // object's up already points at 90 degrees, plus correction. Pointer to the right: 0 - 90 =
    // -90, which eulerAngles reports as 270.
    auto* drag = On<OnDragRotate>(button);
    StepFrames(1);
    Press(button);
    PointAt(button->position() + Vec3{500, 0, 0}, true);  // right of it: up turns to -90
    EXPECT_NEAR(button->eulerAngles().z, 270, 1e-2);
    PointAt(button->position() + Vec3{0, 400, 0}, true);  // above it: upright
    // Upright may be reported as a hair above 0 or a hair below 360. AngleBetween wraps the
    // difference, so 359.999 counts as -0.001 instead of failing by nearly 360.
    EXPECT_NEAR(AngleBetween(button->eulerAngles().z, 0), 0, 1e-2);
    // Changed in the middle of the drag on purpose: correction is read while dragging, not just
    // when the press begins.
    drag->correction = 30;
    PointAt(button->position() + Vec3{-300, 0, 0}, true);  // left: 180 - 90 + 30
    EXPECT_NEAR(button->eulerAngles().z, 120, 1e-2);
    Release();
}

// ---------------------------------------------------------------- OnClickDownMove

TEST_F(ComponentsClick, HeldPointerMovesUntilTheLimitAndReleaseStopsAtOnce) {
    // The speed is moveY times 100 units a second: 5 * 100 * 0.02 s gives the 10 units a frame
    // expected below. The frame that sees the press already moves, so five held frames reach 50.
    auto* m = On<OnClickDownMove>(button);
    m->up = true;
    m->moveObject = target;
    m->moveY = 5;
    m->maxY = 300;
    m->maxX = 400;  // x has no speed and lies at its limit
    target->setLocalPosition({400, 0, 7});
    StepFrames(1);
    const float dt = 0.02f;  // 50 frames a second: 10 units a frame
    w.input().SetPointer(w.WorldToScreen(button->position()), true);
    w.Step(dt);
    EXPECT_NEAR(Y(target), 10, 1e-3);
    for (int i = 0; i < 4; ++i) w.Step(dt);
    EXPECT_NEAR(Y(target), 50, 1e-3);
    w.input().SetPointer(w.input().pointer(), false);
    w.Step(dt);
    // Read after the release frame, so the test leaves open whether that frame itself still moves
    // the target; what it demands is that the frames after it don't.
    const float stopped = Y(target);
    StepFrames(5, dt);
    EXPECT_FLOAT_EQ(Y(target), stopped);
    // pressing again resumes from there and stops at the limit
    w.input().SetPointer(w.input().pointer(), true);
    w.Step(dt);
    EXPECT_NEAR(Y(target), stopped + 10, 1e-3);
    // 40 frames at 10 units could cover 400, more than is left to the limit. The exact comparison
    // with 300 shows that the last step is cut to the limit and doesn't overshoot it.
    StepFrames(40, dt);
    EXPECT_FLOAT_EQ(Y(target), 300);
    EXPECT_FLOAT_EQ(X(target), 400);
    EXPECT_FLOAT_EQ(target->localPosition().z, 7);
    Release();
}

// Moving left turns maxX and maxY into lower bounds. X falls by 10 * 100 * 0.02 = 20 a frame and
// stops at -100, though ten more frames could take it to -220. Y starts at -50, under its bound of
// 0, and is lifted to 0 in the first frame although it has no speed.
TEST_F(ComponentsClick, BackwardMovePullsBothAxesToTheirLimits) {
    auto* m = On<OnClickDownMove>(button);
    m->left = true;
    m->moveObject = target;
    m->moveX = 10;
    m->maxX = -100;
    m->maxY = 0;  // y has no speed but lies beyond its limit (below it, for the way back)
    target->setLocalPosition({0, -50, 0});
    StepFrames(1);
    w.input().SetPointer(w.WorldToScreen(button->position()), true);
    w.Step(0.02f);
    EXPECT_NEAR(X(target), -20, 1e-3);
    EXPECT_FLOAT_EQ(Y(target), 0);
    StepFrames(10, 0.02f);
    EXPECT_FLOAT_EQ(X(target), -100);
    Release();
}

// Speeds and limits are set but no direction flag is, and the flags alone decide whether a held
// press moves anything. Without this rule a half-configured button would drag its target away.
TEST_F(ComponentsClick, PressWithoutDirectionMovesNothing) {
    auto* m = On<OnClickDownMove>(button);
    m->moveObject = target;
    m->moveX = m->moveY = 5;
    m->maxX = m->maxY = 1000;
    StepFrames(1);
    const Vec3 before = target->localPosition();
    Press(button);
    StepFrames(10);
    EXPECT_FLOAT_EQ(X(target), before.x);
    EXPECT_FLOAT_EQ(Y(target), before.y);
    Release();
}

// ---------------------------------------------------------------- OnClickMove and the return trip

TEST_F(ComponentsClick, MoveEasingFollowsTheFlagsWithSmoothStepFirst) {
    // At half time the offset covered is 0.5 for the plain move, sin(45 degrees) = 0.707 with
    // move_SmoothStep and 0.5 cubed = 0.125 with move_SpeedUp. With both flags set the result is
    // 0.707 again, so move_SmoothStep is tested first and wins.
    struct Case {
        bool smooth, speedUp;
        float atHalf;  // fraction of the offset covered at half the move time
    };
    const Case cases[] = {{false, false, 0.5f}, {true, false, std::sin(engine::kPi / 4)},
                          {false, true, 0.125f}, {true, true, std::sin(engine::kPi / 4)}};
    for (const Case& c : cases) {
        // Lies apart from the fixture's button, and a new handle and door are made for each case,
        // so no component or position carries over from the one before.
        ObjRef handle = MakeSprite("Handle", {}, {-600, -300, -60}, true);
        ObjRef door = MakeSprite("Door", {}, {0, 0, 0}, true);
        auto* m = On<OnClickMove>(handle);
        m->moveObject = door;
        m->moveX = 400;
        m->moveTime = 0.5f;
        m->move_SmoothStep = c.smooth;
        m->move_SpeedUp = c.speedUp;
        m->colliderOff = true;
        StepFrames(1);
        Click(handle);
        EXPECT_FALSE(door->areaEnabled());  // off at the click
        StepFrames(16);                     // the wait of 0 lasts a frame; then 16 of the 32 frames
        // With 32 frames for 400 units the plain move advances 12.5 units a frame, so a tolerance
        // of 0.5 notices a move that starts one frame early or late.
        EXPECT_NEAR(X(door), 400 * c.atHalf, 0.5f) << c.smooth << c.speedUp;
        StepSeconds(0.4);
        EXPECT_FLOAT_EQ(X(door), 400);
        EXPECT_TRUE(door->areaEnabled());
        w.Destroy(handle);
        w.Destroy(door);
    }
}

// The move may begin at 0.5 s and end at 0.75 s. At 0.45 s the target must still be exactly at
// -300; at 0.85 s it must be exactly at -200, which also shows that moveY is an offset and not a
// destination.
TEST_F(ComponentsClick, MoveWaitsItsDelay) {
    auto* m = On<OnClickMove>(button);
    m->moveObject = target;
    m->moveY = 100;
    m->moveTime = 0.25f;
    m->delayTime = 0.5f;
    StepFrames(1);
    Click(button);
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(Y(target), -300);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(Y(target), -200);
}

// A click's move and switch are never left half done when the clicked thing's view is left: a
// parent switched off makes them at once (the move's end, the click area back, the switch, no
// sound); an unloaded scene (the objects destroyed) makes nothing. Cut in the delay and in the
// move.
TEST_F(ComponentsClick, MoveAndSwitchCutShortBySwitchingOffAreMadeButNotByDestroying) {
    // The move waits until 0.2 s and runs until 0.6 s, and the switch is due at 0.7 s. A cut at
    // 0.1 s therefore falls into both delays, a cut at 0.4 s into the running move with the switch
    // still waiting.
    struct Case {
        double cutAfter;  // seconds after the click
        bool destroy;
    } cases[] = {{0.1, false}, {0.4, false}, {0.4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cutAfter) + (c.destroy ? " destroyed" : " switched off"));
        ObjRef view = MakeSprite("View", {}, {0, 0, 0}, false);
        // Shares its x and y with the fixture's button, so its z of -60 is what puts it in front
        // and lets it receive the click. The view sits at the origin, which makes local and world
        // positions equal here.
        ObjRef lid = MakeSprite("Lid", view, {-600, 300, -60}, true);
        ObjRef floor = MakeSprite("LidOnFloor", {}, {0, 0, 0}, false);  // outside the view: it outlives it
        floor->SetActive(false);
        auto* lift = On<OnClickMove>(lid);
        lift->moveObject = lid;
        lift->moveX = 200;
        lift->moveY = -400;
        lift->moveTime = 0.4f;
        lift->delayTime = 0.2f;
        lift->colliderOff = true;
        lift->move_SmoothStep = true;
        auto* swap = On<OnClickObjectOnOff>(lid);
        swap->delayTime = 0.7f;
        swap->activeOnObjects = {floor};
        // The lid switches off the very object that carries both components. The move's end and
        // the click area must still be in place afterwards, whichever component is wound up first.
        swap->activeOffObjects = {lid};
        swap->sfxNumber = 12;
        StepFrames(1);
        Click(lid);
        StepSeconds(c.cutAfter);
        if (c.destroy) {
            // Destroying the view takes the lid with it, so this branch must not touch the lid
            // again. The floor lies outside the view and can still be asked whether a late switch
            // reached it.
            w.Destroy(view);
            StepSeconds(1);
            EXPECT_FALSE(floor->activeSelf());
            EXPECT_EQ(Played("sfx/12"), 0u);
            w.Destroy(floor);
            continue;
        }
        // No frame is stepped between this call and the checks, so the pending work has to be
        // finished inside SetActive itself. The lid must stand at the move's end, -600 + 200 =
        // -400 and 300 - 400 = -100, not where it was cut.
        view->SetActive(false);
        EXPECT_FLOAT_EQ(X(lid), -400);
        EXPECT_FLOAT_EQ(Y(lid), -100);
        EXPECT_TRUE(lid->areaEnabled());
        EXPECT_TRUE(floor->activeSelf());
        EXPECT_FALSE(lid->activeSelf());
        // nothing more comes of the click later, and nothing is heard for the leaving
        view->SetActive(true);
        // Longer than the whole 0.7 s schedule, so a delay that survived the switching off would
        // show up here as a second move or as the sound.
        StepSeconds(1);
        EXPECT_FLOAT_EQ(X(lid), -400);
        EXPECT_FALSE(lid->activeSelf());
        EXPECT_EQ(Played("sfx/12"), 0u);
        w.Destroy(view);
        w.Destroy(floor);
        StepFrames(1);
    }
}

// returnMove tells which way the next click goes: true after the way out, false after the way
// back. SoundNumber1 belongs to the way out and SoundNumber2 to the way back, so the third click
// raises the count of sound 6 to 2 and leaves sound 7 at 1.
TEST_F(ComponentsClick, ReturnTripGoesOutBackAndOutWithItsTwoSounds) {
    auto* m = On<OnClickMove_ReturnTrip>(button);
    m->moveObject = target;
    m->moveX = 200;
    m->moveTime = 0.25f;
    m->SoundNumber1 = 6;
    m->SoundNumber2 = 7;
    StepFrames(1);
    const float x0 = X(target);
    Click(button);
    EXPECT_EQ(Played("sfx/06"), 1u);  // at the click, before the move
    EXPECT_TRUE(m->returnMove);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(X(target), x0 + 200);
    Click(button);
    EXPECT_EQ(Played("sfx/07"), 1u);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(X(target), x0);
    EXPECT_FALSE(m->returnMove);
    Click(button);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(X(target), x0 + 200);
    EXPECT_EQ(Played("sfx/06"), 2u);
    EXPECT_EQ(Played("sfx/07"), 1u);
}

// Both sound numbers keep their defaults. Two clicks are made so that the way out and the way back
// are both asked for, and the total number of played sounds must not change.
TEST_F(ComponentsClick, ReturnTripWithSoundZeroPlaysNothing) {
    auto* m = On<OnClickMove_ReturnTrip>(button);
    m->moveObject = target;
    m->moveX = 200;
    m->moveTime = 0.1f;
    StepFrames(1);
    const size_t before = w.soundsPlayed().size();
    Click(button);
    Click(button);
    EXPECT_EQ(w.soundsPlayed().size(), before);
}

// ---------------------------------------------------------------- rotations

TEST_F(ComponentsClick, RotateAfterItsDelayWithTheSoundAsItBegins) {
    auto* r = On<OnClickRotate>(button);
    r->rotateObject = target;
    r->rotateZ = 90;
    r->rotateTime = 0.25f;
    r->delayTime = 0.5f;
    r->colliderOff = true;
    r->sfxNumber = 9;
    StepFrames(1);
    Click(button);
    EXPECT_FALSE(target->areaEnabled());
    StepSeconds(0.4);
    EXPECT_EQ(Played("sfx/09"), 0u);
    EXPECT_FLOAT_EQ(target->localEulerAngles().z, 0);
    StepSeconds(0.2);
    EXPECT_EQ(Played("sfx/09"), 1u);
    StepSeconds(0.3);
    EXPECT_NEAR(target->localEulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(target->areaEnabled());
}

// The area is left off after the turn, which is what makes the key usable once. A second turn
// would end at 180 and raise the sound count to 2; the angle stays at 270, which is -90 as the
// engine reports it.
TEST_F(ComponentsClick, KeyTurnsOnceAndKeepsItsClickAreaOff) {
    auto* r = On<OnClickRotate_Key>(target);
    r->rotateObject = target;
    r->rotateZ = -90;
    r->rotateTime = 0.25f;
    r->sfxNumber = 10;
    StepFrames(1);
    Click(target);
    EXPECT_EQ(Played("sfx/10"), 1u);
    StepSeconds(0.5);
    EXPECT_NEAR(target->localEulerAngles().z, 270, 1e-3);
    EXPECT_FALSE(target->areaEnabled());
    Click(target);  // nothing receives it any more
    StepSeconds(0.5);
    EXPECT_NEAR(target->localEulerAngles().z, 270, 1e-3);
    EXPECT_EQ(Played("sfx/10"), 1u);
}

// ---------------------------------------------------------------- OnClickSFX

TEST_F(ComponentsClick, SoundKeepsTheClickAreaOffUntilItNearlyEnds) {
    auto* s = On<OnClickSFX>(button);
    s->colliderOff = true;
    s->colliderOffObject = button;
    s->sfxNumber = 3;  // 1 second
    s->colliderOffTimeControl = 0.25f;
    StepFrames(1);
    Click(button);
    EXPECT_FALSE(button->areaEnabled());
    StepFrames(1);  // the wait of 0
    EXPECT_EQ(Played("sfx/03"), 1u);
    StepSeconds(0.7);
    EXPECT_FALSE(button->areaEnabled());
    StepSeconds(0.1);
    EXPECT_TRUE(button->areaEnabled());
}

// 0.25 - 2 is negative, so there is no time left to wait, yet the wait still costs one frame. The
// area is therefore off in the frame that starts the sound and on in the next.
TEST_F(ComponentsClick, TimeControlLongerThanTheSoundGivesTheAreaBackOneFrameAfterIt) {
    auto* s = On<OnClickSFX>(button);
    s->colliderOff = true;
    s->colliderOffObject = button;
    s->sfxNumber = 4;  // 0.25 seconds
    s->colliderOffTimeControl = 2;
    s->delayTime = 0.25f;
    StepFrames(1);
    Click(button);
    StepSeconds(0.25);
    // ASSERT and not EXPECT: the two checks below count frames from the start of the sound and
    // mean nothing if it hasn't started.
    ASSERT_EQ(Played("sfx/04"), 1u);
    EXPECT_FALSE(button->areaEnabled());
    StepFrames(1);
    EXPECT_TRUE(button->areaEnabled());
}

// A missing clip has no length to subtract from, and the component must not leave the button dead
// because of it: the area comes back and the bad number is logged.
TEST_F(ComponentsClick, SoundNumberOutsideTheClipListDoesNotCrash) {
    auto* s = On<OnClickSFX>(button);
    s->colliderOff = true;
    s->colliderOffObject = button;
    s->sfxNumber = 99;
    StepFrames(1);
    Click(button);
    StepFrames(3);
    EXPECT_TRUE(button->areaEnabled());  // no clip: no length to wait for
    EXPECT_TRUE(Logged("sound effect 99 is not in sfxClip"));
}

// ---------------------------------------------------------------- OnClickTextPrint

TEST_F(ComponentsClick, TextOnlyInItsViewAndTextZeroIsShown) {
    auto* t = On<OnClickTextPrint>(button);
    t->nowPosition = std::string("Mirror");
    t->textNumber = 0;
    t->textTime = 2;
    auto* plain = On<OnClickTextPrint>(target);
    plain->nowPosition = std::string();  // empty: the plain screens
    plain->textNumber = 12;
    plain->textTime = 2;
    StepFrames(1);
    Click(button);  // the plain panorama: not its view
    EXPECT_EQ(Line(text), "");
    Click(target);
    EXPECT_EQ(Line(text), TextOf(0, 12));
    gm->nowPosition = "Mirror";
    gm->languageNumber = 4;
    Click(button);
    EXPECT_EQ(Line(text), TextOf(4, 0));
    // Clears the line left by the button; otherwise the check below would see the old text and
    // couldn't tell whether the target had stayed quiet.
    gm->TextDel();
    Click(target);  // now in a view, the plain-screen text stays quiet
    EXPECT_EQ(Line(text), "");
}

// ---------------------------------------------------------------- press, hover

TEST_F(ComponentsClick, ObjectsShownWhilePressed) {
    ObjRef a = MakeSprite("A", {}, {0, 0, 0}, false), b = MakeSprite("B", {}, {0, 0, 0}, false);
    a->SetActive(false);
    b->SetActive(false);
    On<OnClickObjectDownOnUpOff>(button)->onObjects = {a, b};
    StepFrames(1);
    Press(button);
    EXPECT_TRUE(Active(a) && Active(b));
    // Holding the pointer still for three frames must not end the press; the objects go off with
    // the release.
    StepFrames(3, kDt);
    EXPECT_TRUE(Active(a));
    Release();
    EXPECT_FALSE(Active(a) || Active(b));
}

// Two components on one button answer the same pointer entry independently. The pointer is never
// pressed, so hovering alone has to switch them, and moving to an empty spot has to undo both.
TEST_F(ComponentsClick, HoverShowsAndLeavingHides) {
    ObjRef image = MakeSprite("Image", {}, {0, 0, 0}, false);
    ObjRef a = MakeSprite("A", {}, {0, 0, 0}, false), b = MakeSprite("B", {}, {0, 0, 0}, false);
    for (ObjRef o : {image, a, b}) o->SetActive(false);
    On<OnEnterActiveImage>(button)->image = image;
    On<OnEnterObjectOnExitOnOff>(button)->onObjects = {a, b};
    StepFrames(1);
    PointAt(button->position(), false);
    EXPECT_TRUE(Active(image) && Active(a) && Active(b));
    PointAt({-1200, 700, 0}, false);  // empty space
    EXPECT_FALSE(Active(image) || Active(a) || Active(b));
}

// ---------------------------------------------------------------- the family together

// A cabinet handle with four components: one click opens the door after a creak, keeps the
// handle quiet while it sounds, says a line, and the door slides.
TEST_F(ComponentsClick, OneClickReachesEveryComponentOfTheObject) {
    ObjRef openDoor = MakeSprite("OpenDoor", {}, {0, 0, 0}, false);
    ObjRef closedDoor = MakeSprite("ClosedDoor", {}, {0, 0, 0}, true);
    ObjRef glint = MakeSprite("Glint", {}, {0, 0, 0}, false);
    ObjRef shelf = MakeSprite("Shelf", {}, {0, 0, 0}, false);
    ObjRef lock = MakeSprite("Lock", {}, {0, 0, 0}, true);
    openDoor->SetActive(false);
    // Starts fully transparent, so the alpha of 1 checked later must come from
    // transparencyOnObjects. The shelf's area is switched off beforehand for the same reason.
    glint->setTint({1, 1, 1, 0});
    shelf->setArea(engine::ClickArea::Box(100, 100));
    shelf->setAreaEnabled(false);

    auto* onOff = On<OnClickObjectOnOff>(button);
    onOff->activeOnObjects = {openDoor};
    onOff->activeOffObjects = {closedDoor};
    onOff->colliderOnObjects = {shelf};
    // The lock is listed here and under transparencyOffObjects: it loses its click area and its
    // visibility but is not switched off as an object.
    onOff->colliderOffObjects = {lock};
    onOff->transparencyOnObjects = {glint};
    onOff->transparencyOffObjects = {lock};
    onOff->sfxNumber = 12;
    onOff->delayTime = 0.5f;
    auto* sfx = On<OnClickSFX>(button);
    sfx->colliderOff = true;
    sfx->colliderOffObject = button;
    sfx->sfxNumber = 13;  // 0.5 seconds
    auto* say = On<OnClickTextPrint>(button);
    say->textNumber = 21;
    say->textTime = 3;
    auto* slide = On<OnClickMove>(button);
    slide->moveObject = target;
    slide->moveX = -300;
    slide->moveTime = 0.5f;
    slide->move_SmoothStep = true;
    StepFrames(1);
    const float x0 = X(target);

    Click(button);
    EXPECT_EQ(Line(text), TextOf(0, 21));
    EXPECT_FALSE(button->areaEnabled());
    EXPECT_TRUE(Active(closedDoor));  // the switches wait their delay
    // Just past the three things that take half a second: the switches' delay, the 0.5 s creak
    // that holds the button's area off, and the slide, which starts one frame late. A much shorter
    // step would catch one of them unfinished.
    StepSeconds(0.55);
    EXPECT_TRUE(Active(openDoor));
    EXPECT_FALSE(Active(closedDoor));
    EXPECT_TRUE(shelf->areaEnabled());
    EXPECT_FALSE(lock->areaEnabled());
    EXPECT_EQ(glint->tint(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(lock->tint(), (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(Played("sfx/13"), 1u);
    EXPECT_EQ(Played("sfx/12"), 1u);
    EXPECT_TRUE(button->areaEnabled());  // the creak is over
    EXPECT_FLOAT_EQ(X(target), x0 - 300);
    // Together with the 0.55 s before, this exceeds the textTime of 3 s, so the line has run out.
    StepSeconds(3);
    EXPECT_EQ(Line(text), "");
}

}  // namespace
