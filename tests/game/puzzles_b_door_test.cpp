// The pipe room door's passage (plain and with the pigeon, the empty view field), the arm that
// shuts the door, the mouse that falls out of the vent, and the eye of the mouse hole.
#include <cmath>
#include <string>
#include <vector>

#include "game/puzzles/PipeRoomDoorClose.h"
#include "game/puzzles/PipeRoomDoorMove.h"
#include "game/puzzles/PipeRoomMouseHole.h"
#include "game/puzzles/PipeRoomVent.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::PipeRoomDoorClose;
using game::PipeRoomDoorMove;
using game::PipeRoomMouseHole;
using game::PipeRoomVent;

namespace gametest {
namespace {

// Each fixture builds its scene objects and one component under test, and each test then drives
// that component with Click and StepSeconds and checks the scene between steps. The link between
// component and game is gm->nowPosition: a click counts only when it matches the component's own
// view, and the sequences checked here for a view change write the new view there. Steps add up
// along a sequence's timeline, so changing one StepSeconds or one configured time shifts every
// later check in that test.
constexpr const char* kPipeRoom = "Pipe Room";

// Wraps the difference into -180..180, so equal directions compare as 0 however they are written:
// 270 against -90 gives remainder(360, 360) = 0. A plain subtraction would fail on angles read
// back a full turn apart.
float AngleDiff(float a, float b) { return std::remainder(a - b, 360.0f); }

// ---------------------------------------------------------------- the door passage

class PuzzlesBDoorMove : public PuzzlesAFixture {
protected:
    // Declared before pigeon because members initialise in declaration order and pigeon takes this
    // object as its parent.
    ObjRef pigeonParent = Obj("Pigeons");
    ObjRef pigeon = Obj("Pigeon", {-200, 300, 7}, true, pigeonParent);
    ObjRef mouse = Obj("Mouse", {}, false);
    PipeRoomDoorMove* door = Make<PipeRoomDoorMove>("Door", {0, 0, 0});

    PuzzlesBDoorMove() {
        door->nowPosition = "";  // the plain screen
        door->changePosition = kPipeRoom;
        door->targetX = 15360;
        door->targetY = 2160;
        door->pigeonParent = pigeonParent;
        door->pigeon = pigeon;
        door->moveTime = 0.5f;
        door->mouse = mouse;
        // The background starts moved and enlarged so that ExpectInTheRoom can tell a real reset
        // from values that were right all along.
        backGround->setLocalPosition({-635, 240, 1000});
        backGround->setLocalScale({1.5f, 1.5f, 1});
        camera->setLocalPosition({0, 0, -10});
    }
    // Only x and y of the camera come from targetX and targetY; its z of -10 must survive the
    // passage, as must the background's z of 1000.
    void ExpectInTheRoom() {
        EXPECT_EQ(backGround->localPosition(), (Vec3{0, 0, 1000}));
        EXPECT_EQ(backGround->localScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(camera->localPosition(), (Vec3{15360, 2160, -10}));
    }
};

TEST_F(PuzzlesBDoorMove, AnEmptyViewMeansThePlainScreenNotAViewNamedEmpty) {
    // With the pigeon's parent off, the door takes the passage without the flight.
    pigeonParent->SetActive(false);
    gm->nowPosition = "";
    Click(door->object());
    StepSeconds(1.5);
    EXPECT_EQ(gm->nowPosition, "");
    EXPECT_FALSE(Active(fade));

    // The door's empty view field matches an unset optional, so only now does the same click start
    // the fade.
    gm->nowPosition = std::nullopt;
    Click(door->object());
    EXPECT_TRUE(Active(fade));
    StepSeconds(1);
    EXPECT_EQ(gm->nowPosition, kPipeRoom);
    ExpectInTheRoom();
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_EQ(Played(42), 0);  // a plain passage
    // The extra kDt leaves one frame of slack for the fade to switch itself off.
    StepSeconds(1 + kDt);
    EXPECT_FALSE(Active(fade));
}

TEST_F(PuzzlesBDoorMove, TheFirstPassageWatchesThePigeonFlyOffLaterOnesArePlain) {
    Click(door->object());
    StepSeconds(1);
    EXPECT_EQ(gm->nowPosition, "Fly pigeon");
    ExpectInTheRoom();
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_EQ(Played(42), 1);
    // This step is the door's moveTime, the length of the flight. The pigeon's z of 7 is kept, and
    // its parent is off afterwards, which makes the next passage a plain one.
    StepSeconds(0.5);
    EXPECT_EQ(pigeon->localPosition(), (Vec3{135, 1136, 7}));
    EXPECT_FALSE(Active(pigeonParent));
    EXPECT_TRUE(Active(mouse));
    EXPECT_EQ(gm->nowPosition, kPipeRoom);
    EXPECT_TRUE(BottomArrowOnly());

    // back on the plain screen: the next passage has no pigeon
    StepSeconds(1);
    // Both resets are needed before the second click: the door answers only on the plain screen,
    // and a click reaches only what the camera shows.
    gm->nowPosition = std::nullopt;
    camera->setLocalPosition({0, 0, -10});
    Click(door->object());
    StepSeconds(1);
    EXPECT_EQ(gm->nowPosition, kPipeRoom);
    EXPECT_EQ(Played(42), 1);
}

// ---------------------------------------------------------------- the arm that shuts the door

class PuzzlesBDoorClose : public PuzzlesAFixture {
protected:
    std::vector<ObjRef> leaves = {Obj("LeafLeft", {-100, 0, 0}), Obj("LeafRight", {100, 0, 0})};
    ObjRef arm = Obj("Arm", {-900, 0, 0});
    ObjRef mouse = Obj("Mouse", {}, false);
    std::vector<ObjRef> pipeDoors = {Obj("PipeDoorOpen"), Obj("PipeDoorShut", {}, false)};
    PipeRoomDoorClose* closer = Make<PipeRoomDoorClose>("Closer", {0, 0, 0});

    PuzzlesBDoorClose() {
        gm->nowPosition = kPipeRoom;
        closer->nowPosition = kPipeRoom;
        closer->doors = leaves;
        closer->arm = arm;
        // The move values are offsets, not destinations: the arm goes from -900 to -900 + 300 =
        // -600, and the leaves end at -100 + 50 = -50 and 100 - 60 = 40.
        closer->armMoveX = 300;
        closer->armMoveTime = 0.25f;
        closer->delayTime1 = 0.25f;
        closer->moveX1 = 50;
        closer->moveX2 = -60;
        closer->moveTime = 0.5f;
        closer->delayTime2 = 0.25f;
        closer->mouse = mouse;
        closer->pipeRoomDoors = pipeDoors;
    }
};

TEST_F(PuzzlesBDoorClose, TheArmReachesOutTheLeavesCloseAndThePlayerIsInTheCubicle) {
    ObjRef self = closer->object();
    Click(self);
    EXPECT_FALSE(self->areaEnabled());
    EXPECT_TRUE(AllArrowsHidden());
    // An interim view holds for the whole sequence and gives way to the final one only after
    // delayTime2.
    EXPECT_EQ(gm->nowPosition, "PipeRoomDoor");
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(arm->localPosition().x, -600);
    StepSeconds(0.25);  // delayTime1: the leaves start to close
    // The leaves need the full moveTime; by its end the arm is also back at its starting x.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(arm->localPosition().x, -900);
    EXPECT_FLOAT_EQ(leaves[0]->localScale().x, 0);
    EXPECT_FLOAT_EQ(leaves[0]->localPosition().x, -50);
    EXPECT_FLOAT_EQ(leaves[1]->localPosition().x, 40);
    EXPECT_EQ(Played(22), 1);
    EXPECT_EQ(gm->nowPosition, "PipeRoomDoor");
    StepSeconds(0.25);
    EXPECT_TRUE(Active(mouse));
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_EQ(gm->nowPosition, "Toilet Cubicle 1");  // whatever view it started from
    EXPECT_TRUE(Active(pipeDoors[1]));
    EXPECT_FALSE(Active(pipeDoors[0]));
    EXPECT_TRUE(self->areaEnabled());
}

// ---------------------------------------------------------------- the vent

class PuzzlesBVent : public PuzzlesAFixture {
protected:
    // The order is the contract with the component: the mouse in the vent, the one that falls, the
    // one on the floor. The falling one keeps its x and z, so only y changes.
    std::vector<ObjRef> mice = {Obj("MouseInVent"), Obj("MouseFalling", {250, 400, 3}), Obj("MouseDown", {}, false)};
    PipeRoomVent* vent = Make<PipeRoomVent>("Vent", {0, 0, 0});

    PuzzlesBVent() {
        gm->nowPosition = kPipeRoom;
        vent->nowPosition = kPipeRoom;
        vent->mouse = mice;
        vent->moveTime = 0.5f;
        vent->delayTime = 0.25f;
    }
};

TEST_F(PuzzlesBVent, TheMouseTurnsHalfATurnWhileItFallsAndLandsOnce) {
    ObjRef self = vent->object();
    Click(self);
    EXPECT_FALSE(self->areaEnabled());
    EXPECT_TRUE(AllArrowsHidden());
    StepSeconds(0.25);
    // A half turn in 0.5 s is 360 degrees per second, or 6 degrees in a sixtieth of a second,
    // hence the tolerance. The sign matters: the turn passes through -90, not 90.
    EXPECT_NEAR(AngleDiff(mice[1]->localEulerAngles().z, -90), 0, 6);  // half of the half turn, within a frame
    StepSeconds(0.25);
    EXPECT_EQ(mice[1]->localPosition(), (Vec3{250, -1352.5f, 3}));
    EXPECT_NEAR(AngleDiff(mice[1]->localEulerAngles().z, 180), 0, 1e-3);
    EXPECT_EQ(Played(58), 0);
    // The landing sound and the swap of mice wait for delayTime after the fall has ended.
    StepSeconds(0.25);
    EXPECT_EQ(Played(58), 1);
    EXPECT_FALSE(Active(mice[0]));
    EXPECT_TRUE(Active(mice[2]));
    EXPECT_TRUE(self->areaEnabled());
    EXPECT_TRUE(BottomArrowOnly());

    Click(self);  // the vent is empty now
    // Longer than the 0.75 s of fall and delay together, so a second run would have played its
    // sound by now.
    StepSeconds(1);
    EXPECT_EQ(Played(58), 1);
    EXPECT_EQ(mice[1]->localPosition(), (Vec3{250, -1352.5f, 3}));
}

// ---------------------------------------------------------------- the mouse hole

class PuzzlesBMouseHole : public PuzzlesAFixture {
protected:
    std::vector<ObjRef> eyes = {Obj("Eye0", {}, false), Obj("Eye1", {}, false), Obj("Eye2", {}, false)};
    ObjRef pupil = Obj("Pupil", {40, 5, 2});
    PipeRoomMouseHole* hole = Make<PipeRoomMouseHole>("MouseHole", {0, 0, 0});

    PuzzlesBMouseHole() {
        gm->nowPosition = kPipeRoom;
        hole->nowPosition = kPipeRoom;
        hole->eyes = eyes;
        hole->eyeChangeGapTime = 0.125f;
        hole->delayTime1 = 0.5f;
        hole->pupil = pupil;
        hole->pupilMoveTime1 = 0.25f;
        hole->pupilMoveTime2 = 0.5f;
        hole->delayTime2 = 0.25f;
    }
    // Shows which eye frames are active, so one comparison also proves that the other frames are
    // off.
    std::vector<bool> Frames() const {
        std::vector<bool> out;
        for (ObjRef e : eyes) out.push_back(Active(e));
        return out;
    }
};

TEST_F(PuzzlesBMouseHole, TheTenthClickOpensAnEyeThatLooksAroundAndTakesTheHoleAway) {
    ObjRef self = hole->object();
    // Nine clicks are one short of the threshold and must leave no visible trace.
    for (int k = 0; k < 9; ++k) Click(self);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Shown(arrows[0]));
    EXPECT_TRUE(self->areaEnabled());

    Click(self);
    EXPECT_EQ(Frames(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_FALSE(self->areaEnabled());
    StepSeconds(0.125);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, true, false}));
    StepSeconds(0.125);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, true}));
    StepSeconds(0.5 + 0.25);  // the last frame for delayTime1, then the first look
    EXPECT_EQ(pupil->localPosition(), (Vec3{30, 5, 2}));
    // delayTime2 passes first, then the pupil crosses from 10 left of its start to 10 right of it,
    // 20 units in pupilMoveTime2. The outer looks cover 10 units in pupilMoveTime1.
    StepSeconds(0.25 + 0.5);
    EXPECT_EQ(pupil->localPosition(), (Vec3{50, 5, 2}));
    StepSeconds(0.25 + 0.25);
    EXPECT_EQ(pupil->localPosition(), (Vec3{40, 5, 2}));  // back where it started
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, true}));
    // The last frame stays for one more eyeChangeGapTime after the delay before the middle frame
    // returns.
    StepSeconds(0.5 + 0.125);  // after delayTime1 the frames run backwards
    EXPECT_EQ(Frames(), (std::vector<bool>{false, true, false}));
    StepSeconds(0.125);
    EXPECT_EQ(Frames(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Active(self));
    StepSeconds(0.125);
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(Active(self));
    EXPECT_TRUE(BottomArrowOnly());
    // The click area is switched on again although the object itself is inactive; the two flags
    // are separate.
    EXPECT_TRUE(self->areaEnabled());
}

TEST_F(PuzzlesBMouseHole, ClicksCountOnlyInItsViewAndAnEyeWithoutFramesEndsCleanly) {
    gm->nowPosition = "Elsewhere";
    for (int k = 0; k < 10; ++k) Click(hole->object());
    // Clicks made in another view are not stored up, so the loop below needs its own full ten.
    EXPECT_EQ(hole->clicks(), 0);

    gm->nowPosition = kPipeRoom;
    hole->eyes = {};
    for (int k = 0; k < 10; ++k) Click(hole->object());
    // The delays and looks without frame gaps come to 2.5 s, so 3 s covers them even if they all
    // run.
    StepSeconds(3);
    EXPECT_FALSE(Active(hole->object()));
    // The pupil must end at its start, whether or not it moved in between.
    EXPECT_EQ(pupil->localPosition(), (Vec3{40, 5, 2}));
}

}  // namespace
}  // namespace gametest
