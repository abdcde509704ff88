// The pipe room puzzles: the valve handles' count and turn, the answer tested at the click and
// the solve after the turn; the sculpture fragments' press, drag, drop zone, flight back and
// completion; the door wheels' turn and wrap, the solve condition and the passage to cubicle 1.
#include <cmath>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/puzzles/PipeHandle.h"
#include "game/puzzles/PipeRoomDoorPassword.h"
#include "game/puzzles/PipeRoomWallSculpture.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::PipeHandle;
using game::PipeRoomDoorPassword;
using game::PipeRoomWallSculpture;

namespace gametest {
namespace {

// Drives three puzzles in a headless world by simulated clicks and drags, then checks counts,
// angles, sounds and which objects are active. Each puzzle has a fixture whose constructor builds
// the components, wires them to each other and sets short times, so every test begins from an
// unsolved room. A test then alternates input with stepping the clock, because the puzzles change
// some state at the click itself and the rest after timed turns, slides and delays. The order of
// those steps is what most checks pin down. The handles and wheels also compare their own view
// name with the game manager's, so their fixtures set both to this name.
constexpr const char* kView = "Pipe Room";

float Z(ObjRef o) { return o->localEulerAngles().z; }
// The signed difference of two angles, within -180..180.
float AngleDiff(float a, float b) { return std::remainder(a - b, 360.0f); }
// Positions through the screen conversion agree to a small fraction of a unit.
::testing::AssertionResult Near(Vec3 a, Vec3 b) {
    // The comparison is strict on each axis, so a difference of 0.01 or more on one axis is enough
    // to fail, and so is a NaN.
    if (std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

// ---------------------------------------------------------------- valve handles

class PuzzlesBPipeHandle : public PuzzlesAFixture {
protected:
    static constexpr float kTurn = 0.25f;
    PipeHandle* h[3] = {};
    ObjRef blood = Obj("Blood", {}, false);
    // The two lists swap in opposite directions: solving shows faucets[0] and hides faucets[1],
    // but hides parents[0] and shows parents[1]. The starting states here are the reverse of that,
    // so each of the four changes can be seen.
    std::vector<ObjRef> faucets = {Obj("FaucetBlood", {}, false), Obj("FaucetDry")};
    std::vector<ObjRef> parents = {Obj("HandlesLoose"), Obj("HandlesFixed", {}, false)};

    PuzzlesBPipeHandle() {
        gm->nowPosition = kView;
        for (int i = 0; i < 3; ++i) h[i] = Make<PipeHandle>("Handle" + std::to_string(i), {-600.0f + 600 * i, 0, 0});
        h[1]->object()->setLocalEulerAngles({0, 0, 30});  // a handle drawn at a tilt counts from 0 too
        // The wiring needs its own loop, because each handle refers to all three and they must
        // exist first.
        for (PipeHandle* p : h) {
            p->nowPosition = kView;
            p->rotateTime = kTurn;
            p->handlesScript = {h[0]->ref<PipeHandle>(), h[1]->ref<PipeHandle>(), h[2]->ref<PipeHandle>()};
            // Every handle holds the whole answer, indexed by handle: one click on the first, two
            // on the second, one on the third.
            p->answerRotateNumber = {1, 2, 1};
            p->anotherHandles = {h[0]->object(), h[1]->object(), h[2]->object()};
            // The solve runs turn, sound 69, delayTime1, sound 68, delayTime2, blood. Unequal
            // delays make a mix-up of the two show.
            p->delayTime1 = 0.5f;
            p->delayTime2 = 0.25f;
            p->blood = blood;
            p->faucets = faucets;
            p->handleParents = parents;
        }
    }
    // Waits out the turn, since the handle's area stays off until it ends and a second click must
    // find it on again.
    void Turn(int i) {
        Click(h[i]->object());
        StepSeconds(kTurn);
    }
    // Calling back() on an empty list is undefined, so an empty log reads as "".
    static std::string LastLog() { return engine::LogLines().empty() ? "" : engine::LogLines().back(); }
};

TEST_F(PuzzlesBPipeHandle, EightClicksComeBackToPositionZeroAndTheStartingAngle) {
    // Handles 0 and 2 stay at 0 and so do not match 5. Handle 1 can pass through 5 without a
    // solve, which would switch its area off for good.
    h[0]->answerRotateNumber = h[1]->answerRotateNumber = h[2]->answerRotateNumber = {5, 5, 5};
    ObjRef o = h[1]->object();
    EXPECT_EQ(h[1]->rotateNumber, 0);
    for (int k = 1; k <= 8; ++k) {
        Click(o);
        EXPECT_EQ(h[1]->rotateNumber, k % 8);
        EXPECT_EQ(LastLog(), std::to_string(k % 8));
        EXPECT_FALSE(o->areaEnabled());  // one step at a time
        EXPECT_EQ(Played(57), k);
        StepSeconds(kTurn);
        // After three clicks the expected angle is 30 - 135 = -105, while the stored angle may
        // read 255. AngleDiff takes the two as equal.
        EXPECT_NEAR(AngleDiff(Z(o), 30 - 45.0f * k), 0, 1e-3) << k;
        EXPECT_TRUE(o->areaEnabled());
    }
    EXPECT_NEAR(AngleDiff(Z(o), 30), 0, 1e-3);
}

TEST_F(PuzzlesBPipeHandle, TheAnswerCountsAtTheClickAndTheBloodWaitsForTheTurn) {
    Turn(0);
    Turn(1);
    Turn(1);
    // The positions are now 1, 2, 0 against the answer 1, 2, 1, so nothing may have begun.
    EXPECT_FALSE(Active(blood));
    EXPECT_TRUE(Shown(arrows[0]));
    ObjRef last = h[2]->object();
    Click(last);  // every handle at its answer position now
    EXPECT_TRUE(AllArrowsHidden());
    // All three areas go off at the click, before the turn ends, so no handle can be moved off the
    // answer while the solve is pending.
    for (PipeHandle* p : h) EXPECT_FALSE(p->object()->areaEnabled());
    EXPECT_EQ(Played(69), 0);

    StepSeconds(kTurn);
    EXPECT_NEAR(AngleDiff(Z(last), -45), 0, 1e-3);  // the turn ends before the solve sounds
    EXPECT_EQ(Played(69), 1);
    EXPECT_EQ(Played(68), 0);
    StepSeconds(0.5);
    EXPECT_EQ(Played(68), 1);
    EXPECT_FALSE(Active(blood));
    StepSeconds(0.25);
    EXPECT_TRUE(Active(blood));
    EXPECT_TRUE(Active(faucets[0]));
    EXPECT_FALSE(Active(faucets[1]));
    EXPECT_TRUE(Active(parents[1]));
    EXPECT_FALSE(Active(parents[0]));
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_FALSE(last->areaEnabled());  // the clicked handle stays off
}

TEST_F(PuzzlesBPipeHandle, OnlyInItsViewAndNeverReadsPastShortLists) {
    // The handle's own nowPosition is still the pipe room, so the mismatch has to stop the click
    // before it counts, sounds or turns.
    gm->nowPosition = "Elsewhere";
    Click(h[0]->object());
    EXPECT_EQ(h[0]->rotateNumber, 0);
    EXPECT_EQ(Played(57), 0);

    gm->nowPosition = kView;
    // Both lists shrink to one entry, so reading index 1 or 2 of either would run past the end.
    h[0]->handlesScript = {h[0]->ref<PipeHandle>()};
    h[0]->answerRotateNumber = {1};
    Turn(0);  // position 1 is its answer, but a puzzle of fewer than three handles never solves
    EXPECT_EQ(h[0]->rotateNumber, 1);
    EXPECT_FALSE(h[0]->AnswerHolds());
    EXPECT_TRUE(h[0]->object()->areaEnabled());
    // One second outlasts the two delays together (0.75 s), so a solve begun by mistake would have
    // shown the blood by now.
    StepSeconds(1);
    EXPECT_FALSE(Active(blood));
}

// ---------------------------------------------------------------- wall sculpture

class PuzzlesBSculpture : public PuzzlesAFixture {
protected:
    static constexpr float kGap = 20;
    ObjRef steam = Obj("SteamManager");
    std::vector<ObjRef> targets = {Obj("InPlace0", {400, 300, 0}, false), Obj("InPlace1", {-400, 300, 0}, false)};
    // The first two parents are visible until the sculpture is complete, and the third replaces
    // them.
    std::vector<ObjRef> wallParents = {Obj("Loose"), Obj("Slots"), Obj("Whole", {}, false)};
    std::vector<ObjRef> frontal = {Obj("FrontBroken"), Obj("FrontWhole", {}, false)};
    PipeRoomWallSculpture* frag[2] = {};

    PuzzlesBSculpture() {
        const Vec3 start[2] = {{-800, -500, 0}, {800, -500, 0}};
        const float tilt[2] = {30, 320};  // 320 is -40 once normalised
        for (int i = 0; i < 2; ++i) {
            auto* f = Make<PipeRoomWallSculpture>("Fragment" + std::to_string(i), start[i]);
            f->object()->setLocalEulerAngles({0, 0, tilt[i]});
            f->object()->sprite->order = 2;
            // The upright turn takes longer than the flight home, so a turn that was not stopped
            // at release would still be running after the fragment lands.
            f->rotateTime = 0.5f;
            f->moveTime = 0.25f;
            f->afterWall = targets[i];
            f->clearPosGap = kGap;
            // Both fragments list both targets, so the one placed last can find the set complete,
            // whichever it is.
            f->clearWalls = targets;
            f->wallParents = wallParents;
            f->frontalWalls = frontal;
            f->steamManager = steam;
            f->mobilePosControlX = 0;
            f->mobilePosControlY = 150;
            frag[i] = f;
        }
        StepFrames(1);  // the fragments start: their starting place and tilt are taken
    }

    // Pressing at the object's centre leaves no grab offset, so a later DragTo puts the fragment's
    // position at the pointer itself. The step lets the press be handled before the pointer moves.
    void Press(ObjRef o) {
        w.input().SetPointer(w.WorldToScreen(o->position()), true);
        w.Step(kDt);
    }
    void DragTo(Vec3 p) {
        w.input().SetPointer(w.WorldToScreen(p), true);
        w.Step(kDt);
    }
    // The button goes up where the pointer already is, so the drop point is the last dragged
    // place.
    void Release() {
        w.input().SetPointer(w.input().pointer(), false);
        w.Step(kDt);
    }
    // Presses a fragment, drags it so that it lands at `p` and drops it there.
    void Drop(int i, Vec3 p) {
        Press(frag[i]->object());
        DragTo(p);
        Release();
    }
};

TEST_F(PuzzlesBSculpture, PressTurnsUprightOnTopAndDragFollowsThePointer) {
    ObjRef o = frag[1]->object();
    Press(o);
    EXPECT_EQ(o->sprite->order, PipeRoomWallSculpture::kHeldOrder);
    StepSeconds(0.5);
    EXPECT_NEAR(AngleDiff(Z(o), 0), 0, 1e-3);  // -40 turned by +40
    DragTo({100, 50, 0});
    EXPECT_TRUE(Near(o->position(), {100, 50, 0}));
    Release();
    EXPECT_EQ(o->sprite->order, 2);
}

TEST_F(PuzzlesBSculpture, WithoutTheSteamManagerTheDragOffsetGetsTheMobileAdjustment) {
    steam->SetActive(false);
    ObjRef o = frag[0]->object();
    Press(o);
    // With the steam manager inactive the offset (0, 150) is added: y becomes 50 + 150 = 200 and x
    // stays 100.
    DragTo({100, 50, 0});
    EXPECT_TRUE(Near(o->position(), {100, 200, 0}));
}

TEST_F(PuzzlesBSculpture, TheDropZoneIsASquareWithInclusiveBounds) {
    struct Case {
        float dx, dy;
        bool inPlace;
    };
    // The corner (20, 20) lies about 28 units from the centre, so a round zone of radius 20 would
    // refuse it. In the last case y is on the bound but x is half a unit outside, and one axis is
    // enough to refuse.
    const Case cases[] = {
        {0, 0, true},          {kGap, kGap, true},          {-kGap, kGap, true},  {kGap, -kGap, true},
        {kGap + 0.5f, 0, false}, {0, -kGap - 0.5f, false}, {-kGap - 0.5f, kGap, false},
    };
    const Vec3 t = targets[0]->localPosition();
    for (const Case& c : cases)
        EXPECT_EQ(frag[0]->InPlace({t.x + c.dx, t.y + c.dy, 0}), c.inPlace) << c.dx << ", " << c.dy;
}

TEST_F(PuzzlesBSculpture, DroppedInPlaceTheFragmentGivesWayToItsImage) {
    // The point is kept 0.05 inside the corner, at (419.95, 280.05), because the way through
    // screen coordinates may shift it slightly and push an exact edge outside.
    Drop(0, {400 + kGap - 0.05f, 300 - kGap + 0.05f, 0});  // at the edge of the zone
    EXPECT_EQ(Played(5), 1);
    EXPECT_TRUE(Active(targets[0]));
    EXPECT_FALSE(Active(frag[0]->object()));
    EXPECT_TRUE(Active(frontal[0]));  // one of two: not yet whole
    EXPECT_FALSE(Active(wallParents[2]));

    Drop(1, {-400, 300, 0});
    EXPECT_TRUE(Active(targets[1]));
    EXPECT_FALSE(Active(frag[1]->object()));
    EXPECT_FALSE(Active(frontal[0]));
    EXPECT_TRUE(Active(frontal[1]));
    EXPECT_TRUE(Active(wallParents[2]));
    EXPECT_FALSE(Active(wallParents[0]));
    EXPECT_FALSE(Active(wallParents[1]));
    // Sound 5 belongs to each placed fragment: completing the wall adds no third play.
    EXPECT_EQ(Played(5), 2);
}

TEST_F(PuzzlesBSculpture, DroppedElsewhereItTurnsBackAndFliesHomeWhateverItsAngle) {
    ObjRef o = frag[1]->object();
    Press(o);
    StepSeconds(0.25);  // the upright turn is part-way
    EXPECT_GT(AngleDiff(Z(o), 320), 1);
    DragTo({0, 0, 0});
    // Read before Release, whose frame already starts the turn back and would change the angle.
    const float atRelease = Z(o);
    Release();  // far from its place
    // The area is off during the flight, so the fragment cannot be grabbed again before it is
    // home.
    EXPECT_FALSE(o->areaEnabled());
    EXPECT_FALSE(Active(targets[1]));
    EXPECT_EQ(Played(5), 0);
    // the log shows the starting angle less the stored angle (0..360)
    ASSERT_FALSE(engine::LogLines().empty());
    // The difference is not normalised: a stored angle of 340 would log -40 - 340 = -380, not -20.
    // The turn back must still end at the starting tilt.
    EXPECT_NEAR(std::stof(engine::LogLines().back()), -40 - atRelease, 1e-3f);

    StepSeconds(0.25);
    EXPECT_NEAR(AngleDiff(Z(o), 320), 0, 1e-3);  // the stopped upright turn adds nothing
    EXPECT_NEAR(o->localPosition().x, 800, 1e-3);
    EXPECT_NEAR(o->localPosition().y, -500, 1e-3);
    EXPECT_TRUE(o->areaEnabled());
    // A further full rotateTime passes, so any leftover of the upright turn would show as a
    // changed angle.
    StepSeconds(0.5);
    EXPECT_NEAR(AngleDiff(Z(o), 320), 0, 1e-3);
}

// ---------------------------------------------------------------- door number wheels

class PuzzlesBDoorWheels : public PuzzlesAFixture {
protected:
    static constexpr float kMoveY = 100, kMoveTime = 0.25f;
    PipeRoomDoorPassword* wheel[2] = {};
    std::vector<ObjRef> numbers[2];
    std::vector<ObjRef> doors = {Obj("DoorClosed"), Obj("DoorOpen", {}, false)};
    ObjRef hand = Obj("MouseHoleHand");
    ObjRef head = Obj("HeadInToilet");

    PuzzlesBDoorWheels() {
        gm->nowPosition = kView;
        for (int i = 0; i < 2; ++i) {
            auto* p = Make<PipeRoomDoorPassword>("Wheel" + std::to_string(i), {-300.0f + 600 * i, 0, 0});
            // The numbers are children of their wheel, so their local positions measure the slide,
            // with 0 as the resting place. Just the first one starts visible.
            for (int d = 0; d < 3; ++d)
                numbers[i].push_back(Obj("N" + std::to_string(i) + std::to_string(d), {}, d == 0, p->object()));
            wheel[i] = p;
        }
        for (int i = 0; i < 2; ++i) {
            auto* p = wheel[i];
            p->nowPosition = kView;
            p->numbers = numbers[i];
            p->moveY = kMoveY;
            p->moveTime = kMoveTime;
            p->buttons = {wheel[0]->object(), wheel[1]->object()};
            // The answers are number objects, not digits: wheel 0 needs one turn to reach its 1,
            // wheel 1 two turns to reach its 2.
            p->answers = {numbers[0][1], numbers[1][2]};
            p->clearDelayTime = 0.5f;
            p->doors = doors;
            p->mouseHoleHand = hand;
            p->ifOffClear = head;
        }
    }
    // Scans from the highest digit down, so if two numbers were left active the higher would be
    // reported, and -1 means none is shown. After the wrap from 2 to 0, a 2 that was not hidden
    // would therefore be caught.
    int ShownDigit(int i) const {
        for (int d = 2; d >= 0; --d)
            if (Active(numbers[i][d])) return d;
        return -1;
    }
    void Turn(int i) {
        Click(wheel[i]->object());
        StepSeconds(kMoveTime);
    }
};

TEST_F(PuzzlesBDoorWheels, ANumberSlidesUpAndTheLastTurnsToTheFirst) {
    Click(wheel[0]->object());
    EXPECT_EQ(Played(33), 1);
    EXPECT_EQ(ShownDigit(0), 1);
    EXPECT_FALSE(Active(numbers[0][0]));
    // Just after the click the new number is between -100 and 0, so it enters from below and has
    // not yet arrived.
    EXPECT_LT(numbers[0][1]->localPosition().y, 0);
    EXPECT_GT(numbers[0][1]->localPosition().y, -kMoveY);
    StepSeconds(kMoveTime);
    EXPECT_EQ(numbers[0][1]->localPosition(), (Vec3{0, 0, 0}));
    Turn(0);
    Turn(0);
    EXPECT_EQ(ShownDigit(0), 0);  // 2 -> 0
    EXPECT_EQ(numbers[0][0]->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(PuzzlesBDoorWheels, TheAnswerOpensOnlyAtAClickWithTheHeadGone) {
    Turn(0);
    Turn(1);
    Turn(1);  // both answer numbers are shown, but the head is still in the toilet
    EXPECT_TRUE(Shown(arrows[0]));
    // Longer than clearDelayTime and the fade together, so a passage started despite the head
    // would have changed the view.
    StepSeconds(1.5);
    EXPECT_EQ(gm->nowPosition, kView);
    EXPECT_EQ(Played(4), 0);

    head->SetActive(false);
    StepSeconds(1);  // nothing happens without a click
    EXPECT_EQ(gm->nowPosition, kView);
    // Wheel 0 goes 1 -> 2 -> 0 -> 1, and just the last of these clicks meets the answer, with
    // wheel 1 still at 2.
    for (int k = 0; k < 3; ++k) Turn(0);  // round to the answer number again
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_FALSE(wheel[0]->object()->areaEnabled());
    EXPECT_FALSE(wheel[1]->object()->areaEnabled());
    EXPECT_EQ(Played(4), 1);  // after moveTime
    StepSeconds(0.5);         // clearDelayTime: the fade begins
    EXPECT_TRUE(Active(fade));
    EXPECT_EQ(gm->nowPosition, kView);

    // The view, background, camera and doors change part-way through the fade, while it still
    // covers the screen. It is gone after a further 0.15 s and a frame.
    StepSeconds(0.15);
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1");
    EXPECT_EQ(backGround->localPosition(), (Vec3{-635, 240, 1000}));
    EXPECT_EQ(backGround->localScale(), (Vec3{1.5f, 1.5f, 1}));
    EXPECT_FLOAT_EQ(camera->localPosition().x, 1510);
    EXPECT_FALSE(Active(doors[0]));
    EXPECT_TRUE(Active(doors[1]));
    EXPECT_FALSE(Active(hand));
    EXPECT_TRUE(BottomArrowOnly());
    StepSeconds(0.15 + kDt);
    EXPECT_FALSE(Active(fade));
}

TEST_F(PuzzlesBDoorWheels, AWheelWithoutNumbersDoesNotTurn) {
    // This empties the component's list, while ShownDigit reads the fixture's own copy and so can
    // still tell that no number changed.
    wheel[0]->numbers = {};
    Click(wheel[0]->object());
    EXPECT_EQ(ShownDigit(0), 0);
    EXPECT_EQ(ShownDigit(1), 0);
}

}  // namespace
}  // namespace gametest
