// The dial locks: the strip's wrap at 0 and 10 in both directions, the answer test and its
// condition objects, the opened arrow lock's timing and view, the zoomed lock and its finish,
// and the click-wheel padlock with what its opening switches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Files.h"
#include "engine/SceneLoader.h"
#include "game/puzzles/DialStrip.h"
#include "game/puzzles/MatchPasswordArrow.h"
#include "game/puzzles/MatchPasswordArrow_Zoom.h"
#include "game/puzzles/MatchPasswordClear_Zoom.h"
#include "game/puzzles/MatchPasswordClick.h"
#include "puzzles_a_fixture.h"

using namespace engine;

namespace gametest {
namespace {

constexpr float kUp = -2743, kStep = 539.6f, kDown = 2653;
// Digit 0 sits at both ends of the strip: Pos(10) = -2743 + 10 * 539.6 = 2653, which is kDown. The
// wrap relies on these two places looking the same, so a dial can jump from one to the other
// before it steps on.
float Pos(int k) { return kUp + k * kStep; }

// Base for the lock tests. Dial builds and links a pair of arrows but sets no answer, so each test
// gives the arrows one that suits it. Turn runs one step to its end.
class PuzzlesALocks : public PuzzlesAFixture {
protected:
    // One dial with its two arrows (Arrow is MatchPasswordArrow or MatchPasswordArrow_Zoom).
    template <class Arrow>
    std::pair<Arrow*, Arrow*> Dial(ObjRef dial, std::vector<ObjRef> dials, int order, float x) {
        // The order goes into the names and x sets the column. Pairs that exist together need
        // different x values, or a click could land on the wrong arrow.
        auto* up = Make<Arrow>("Up" + std::to_string(order), {x, 600, 0});
        auto* down = Make<Arrow>("Down" + std::to_string(order), {x, -600, 0});
        for (Arrow* a : {up, down}) {
            // The order is the arrow's place in the dial list, so the caller must pass the same
            // index that the dial has in dials. The list is copied here and has to be complete
            // before this call.
            a->order = order;
            a->dialNumbers = dials;
        }
        up->up = true;
        // Each arrow knows its partner, because a step on one has to lock the other as well;
        // otherwise a second step could start on a dial that is still moving.
        up->setArrow = down->object();
        down->setArrow = up->object();
        (void)dial;
        return {up, down};
    }
    // Clicks an arrow and waits for its step (moveTime and one frame) to end.
    void Turn(Component* arrow) {
        Click(arrow->object());
        StepSeconds(0.3 + 2 * kDt);
    }
};

// Each row starts a dial at startY, makes one step and checks the resting place and the digit
// shown. For "10 up", the dial at 2653 jumps to -2743 and then moves 539.6, so it rests at
// -2203.4, which is Pos(1) and shows 1. The last two rows differ in how they recognise the end:
// the zoomed arrow accepts 2653.05 as 10 and wraps, while the plain one compares exactly and runs
// on to 3192.65, shown as 11.
TEST_F(PuzzlesALocks, DialStepsWrapAtTheEndsOfTheStrip) {
    struct Case {
        const char* name;
        bool zoom;
        float startY;
        bool up;
        float endY;
        int digit;
    };
    const Case cases[] = {
        {"9 up to 10, shown as 0", false, Pos(9), true, Pos(10), 0},
        {"10 up jumps to 0, moves to 1", false, kDown, true, Pos(1), 1},
        {"0 down jumps to 10, moves to 9", false, kUp, false, Pos(9), 9},
        {"10 down to 9", false, kDown, false, Pos(9), 9},
        {"1 down to 0", false, Pos(1), false, kUp, 0},
        {"0 up to 1", false, kUp, true, Pos(1), 1},
        {"zoom: 10 up jumps to 0, moves to 1", true, kDown, true, Pos(1), 1},
        {"zoom: 0 down jumps to 10, moves to 9", true, kUp, false, Pos(9), 9},
        {"zoom: within 0.1 of 10 counts as 10", true, kDown + 0.05f, true, Pos(1), 1},
        {"exact: near 10 is not 10", false, kDown + 0.05f, true, kDown + 0.05f + kStep, 11},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The z of 3 is there to be checked after the step: wrapping and moving may change y but
        // must leave the dial's depth alone.
        ObjRef dial = Obj("Dial" + std::to_string(i), {0, c.startY, 3});
        Component* arrow;
        if (c.zoom) {
            // All rows run in one world and the earlier arrows stay in it, so each pair gets its
            // own column, from -1500 in steps of 300.
            auto [up, down] = Dial<game::MatchPasswordArrow_Zoom>(dial, {dial}, 0, -1500.0f + 300 * i);
            // No place on the strip shows -1, so the lock can't open and its finish can't disturb
            // the step under test.
            up->answer = down->answer = {-1};
            arrow = c.up ? up : down;
        } else {
            auto [up, down] = Dial<game::MatchPasswordArrow>(dial, {dial}, 0, -1500.0f + 300 * i);
            up->answer = down->answer = {-1};
            arrow = c.up ? up : down;
        }
        Turn(arrow);
        EXPECT_NEAR(dial->localPosition().y, c.endY, 1e-3);
        EXPECT_EQ(dial->localPosition().z, 3);
        EXPECT_EQ(game::DialStrip{}.ShownDigit(dial->localPosition().y), c.digit);
        ++i;
    }
}

// Both arrows go dead at the click and come back together. At exactly moveTime they are still off,
// since the step takes one more frame before it ends.
TEST_F(PuzzlesALocks, ArrowsLockThemselvesAndTheirPartnerDuringAStep) {
    ObjRef dial = Obj("Dial", {0, kUp, 0});
    auto [up, down] = Dial<game::MatchPasswordArrow>(dial, {dial}, 0, 0);
    up->answer = {-1};
    Click(up->object());
    EXPECT_FALSE(up->object()->areaEnabled());
    EXPECT_FALSE(down->object()->areaEnabled());
    StepSeconds(0.3);
    EXPECT_FALSE(up->object()->areaEnabled());  // one frame after moveTime
    StepFrames(2);
    EXPECT_TRUE(up->object()->areaEnabled());
    EXPECT_TRUE(down->object()->areaEnabled());
}

// A three-dial lock one step away from its answer, with the six arrows sharing all the settings of
// the finish. The condition object starts inactive, so a test must switch it on before the lock
// can open.
class PuzzlesAArrowLock : public PuzzlesALocks {
protected:
    std::vector<ObjRef> dials;
    std::vector<game::MatchPasswordArrow*> ups, downs;
    ObjRef condition = Obj("PadlockOpen", {}, false);
    ObjRef inside = Obj("CabinetInside", {}, false);
    ObjRef closedDoor = Obj("CabinetDoor");
    // The z of 7 differs from anything the finish sets, which lets the view test show that the
    // background keeps its own depth.
    ObjRef bg = Obj("ZoomBackground", {5, 6, 7});

    PuzzlesAArrowLock() {
        gm->nowPosition = "Cabinet";
        const int start[3] = {3, 1, 9};  // the answer is 4 1 9: one step up on the first dial
        // All dials must exist before the first arrow is made, because every arrow gets a copy of
        // the whole list and tests the whole combination.
        for (int i = 0; i < 3; ++i) dials.push_back(Obj("Dial" + std::to_string(i), {0, Pos(start[i]), 0}));
        std::vector<ObjRef> buttons;
        for (int i = 0; i < 3; ++i) {
            auto [up, down] = Dial<game::MatchPasswordArrow>(dials[i], dials, i, -600.0f + 600 * i);
            for (auto* a : {up, down}) {
                a->nowPosition = "Cabinet";
                a->answer = {4, 1, 9};
                a->ifClearOn = {condition};
                a->clearChangePosition = "Cabinet Open";
                a->clearArrow_1Bottom_2Middle_3Top = 0;
                a->clearCameraPosX = 3840;
                a->clearCameraPosY = -2160;
                a->clearBackground = bg;
                a->clearBackgroundPosX = 100;
                a->clearBackgroundPosY = 200;
                a->clearBackgroundScaleX = 2;
                a->clearBackgroundScaleY = 3;
                a->clearOnObjects = {inside};
                a->clearOffObjects = {closedDoor};
                buttons.push_back(a->object());
            }
            ups.push_back(up);
            downs.push_back(down);
        }
        // The button lists are handed out in a second pass, once all six arrows have been
        // collected. Set inside the loop above, the early arrows would hold a short list and the
        // opened lock would leave some arrows clickable.
        for (auto* a : ups) a->buttons = buttons;
        for (auto* a : downs) a->buttons = buttons;
    }
};

// Being right is not enough to open the lock: the condition object must be active, and the test
// happens at the end of a step. Switching the condition on while the digits already stand at 4 1 9
// therefore changes nothing until a dial is turned away and back.
TEST_F(PuzzlesAArrowLock, OpensOnlyWhileItsConditionHoldsAndAfterAStep) {
    Turn(ups[0]);  // right digits, the padlock still closed
    EXPECT_FALSE(Logged("count: 1"));
    StepSeconds(2);
    EXPECT_EQ(gm->nowPosition, "Cabinet");

    condition->SetActive(true);  // the combination stays right, but is tested only after a step
    StepSeconds(2);
    EXPECT_EQ(gm->nowPosition, "Cabinet");

    // The dials now read 4 2 9. The log reaches "count: 1" but not "count: 3", which shows that
    // the answer was tested this time, unlike after the first turn.
    Click(ups[1]->object());  // 1 -> 2: wrong
    StepSeconds(0.3 + 2 * kDt);
    EXPECT_TRUE(Logged("count: 1"));
    EXPECT_FALSE(Logged("count: 3"));
    Turn(downs[1]);  // back to 1: right

    EXPECT_TRUE(Logged("count: 3"));
    // The opening sound is still to come: it follows the test by 0.15 s, and Turn stops before
    // that.
    EXPECT_EQ(Played(4), 0);
    // After an ordinary step the arrows would be enabled again by now. Here they stay off, so the
    // opened lock can't be turned during its finish.
    for (auto* a : ups) EXPECT_FALSE(a->object()->areaEnabled());
    for (auto* a : downs) EXPECT_FALSE(a->object()->areaEnabled());
    EXPECT_TRUE(AllArrowsHidden());
}

TEST_F(PuzzlesAArrowLock, TheOpenedLockSoundsAfterAFifteenthAndChangesTheViewAfterOnePointTwo) {
    condition->SetActive(true);
    Click(ups[0]->object());
    StepSeconds(0.3);
    StepFrames(1);  // the step's extra frame: the answer is tested now
    // The later times are measured from this frame, where the answer is tested, not from the
    // click, which came a whole step earlier.
    const double tested = w.time();
    ASSERT_TRUE(Logged("count: 3"));
    // Stops one frame short of 0.15 s to show that the sound is not early; the two frames after it
    // cross the mark.
    StepSeconds(0.15 - kDt);
    EXPECT_EQ(Played(4), 0);
    StepFrames(2);
    EXPECT_EQ(Played(4), 1);
    while (gm->nowPosition == "Cabinet" && w.time() < tested + 2) StepFrames(1);
    // The loop above goes frame by frame to catch the moment of the change, and gives up after 2 s
    // so that a lock that never opens fails here instead of hanging.
    EXPECT_NEAR(w.time() - tested, 1.2, 0.05);
    EXPECT_EQ(gm->nowPosition, "Cabinet Open");
    // The finish sets x and y for the camera and the background, and scale x and y. Camera z stays
    // at -1000, background z at 7 and scale z at 1.
    EXPECT_EQ(camera->localPosition(), (Vec3{3840, -2160, -1000}));
    EXPECT_EQ(bg->localPosition(), (Vec3{100, 200, 7}));
    EXPECT_EQ(bg->localScale(), (Vec3{2, 3, 1}));
    for (auto d : dials) EXPECT_FALSE(d->activeSelf());
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_FALSE(closedDoor->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());  // clearArrow 0 leaves them hidden
    StepSeconds(0.3);
    EXPECT_FALSE(fade->activeSelf());
}

// Here the arrows do not carry the finish themselves. They activate the clear object, and the
// component on it then changes the view, the background, the objects and the click areas.
TEST_F(PuzzlesALocks, TheZoomedLockActivatesItsClearAndTheClearFinishesIt) {
    ObjRef clear = Obj("SafeClear", {}, false);
    auto* finish = clear->AddComponent<game::MatchPasswordClear_Zoom>();
    ObjRef bg = Obj("SafeBackground", {1, 1, 5});
    ObjRef door = MakeSprite("SafeDoor", {}, {1500, 0, 0}, true);
    // The door starts without a click area and is listed both to be hidden and to get its area on.
    // It must end inactive with the area enabled, which shows that the two lists work
    // independently.
    door->setAreaEnabled(false);
    ObjRef handle = MakeSprite("SafeHandle", {}, {1600, 0, 0}, true);
    finish->clearChangePosition = "Safe Open";
    // The value 1 ends with just the bottom arrow shown, as the last check confirms.
    finish->clearArrow_1Up_2Middle_3Down = 1;
    finish->clearZoomBackGround = bg;
    finish->clearBackGroundX = 10;
    finish->clearBackGroundY = 20;
    finish->clearBackGroundScaleX = 1.5f;
    finish->clearBackGroundScaleY = 2.5f;
    finish->clearOffObjects = {door};
    finish->clearCollierOnObjects = {door};
    finish->clearCollierOffObjects = {handle};

    // One step below the answer, so a single turn from 6 to 7 opens the lock.
    ObjRef dial = Obj("SafeDial", {0, Pos(6), 0});
    auto [up, down] = Dial<game::MatchPasswordArrow_Zoom>(dial, {dial}, 0, 0);
    for (auto* a : {up, down}) {
        a->clear = clear;
        a->answer = {7};
    }
    Turn(up);
    EXPECT_TRUE(clear->activeSelf());
    EXPECT_EQ(Played(4), 1);
    EXPECT_TRUE(AllArrowsHidden());
    Turn(up);  // the opened lock's arrows do nothing
    EXPECT_NEAR(dial->localPosition().y, Pos(7), 1e-3);

    // The ignored second Turn has already let about 0.3 s pass since the opening, so the finish
    // gets that time in addition to this wait.
    StepSeconds(0.85 + 0.1);
    EXPECT_EQ(gm->nowPosition, "Safe Open");
    // Unlike the plain arrow lock, this finish does not keep the background's depth: z goes from 5
    // to 0.
    EXPECT_EQ(bg->localPosition(), (Vec3{10, 20, 0}));
    EXPECT_EQ(bg->localScale(), (Vec3{1.5f, 2.5f, 1}));
    EXPECT_FALSE(door->activeSelf());
    EXPECT_TRUE(door->areaEnabled());
    EXPECT_FALSE(handle->areaEnabled());
    EXPECT_TRUE(BottomArrowOnly());
}

// Three wheels of ten digit objects each, where the active object is the digit shown. Every wheel
// starts at 0 and the answer is 7 2 6. All three hold the same answers and buttons, so whichever
// is clicked last can open the padlock and lock the others.
class PuzzlesAPadlock : public PuzzlesALocks {
protected:
    static constexpr int kAnswer[3] = {7, 2, 6};
    std::vector<std::vector<ObjRef>> digits;
    std::vector<game::MatchPasswordClick*> wheels;
    ObjRef ifOnClear = Obj("PadlockInView");
    ObjRef shackle = Obj("Shackle"), openPadlock = Obj("OpenPadlock", {}, false);

    PuzzlesAPadlock() {
        gm->nowPosition = "Padlock";
        std::vector<ObjRef> answers, buttons;
        for (int wI = 0; wI < 3; ++wI) {
            ObjRef parent = Obj("Wheel" + std::to_string(wI) + "Digits");
            std::vector<ObjRef> ds;
            for (int d = 0; d < 10; ++d) ds.push_back(Obj("W" + std::to_string(wI) + "D" + std::to_string(d), {}, d == 0, parent));
            digits.push_back(ds);
            // The answer is kept as the digit object itself, not as a number, so a wheel is right
            // when that object is the active one.
            answers.push_back(ds[kAnswer[wI]]);
            auto* wheel = Make<game::MatchPasswordClick>("Wheel" + std::to_string(wI), {-600.0f + 600 * wI, 0, 0});
            wheel->nowPosition = "Padlock";
            wheel->numbers = ds;
            wheel->clearDelayTime = 0.5f;
            wheel->ifOnClear = ifOnClear;
            wheel->clearOnObjects = {openPadlock};
            wheel->clearOffObjects = {shackle};
            wheels.push_back(wheel);
            buttons.push_back(wheel->object());
        }
        // Done after the loop because the answers and buttons are complete only when all three
        // wheels exist.
        for (auto* wh : wheels) {
            wh->answers = answers;
            wh->buttons = buttons;
        }
    }
    // From 0, n clicks show digit n. The clicks follow each other without waiting for the digit to
    // drop into place, so a wheel must accept a click while the last one is still moving.
    void Spin(int wheel, int clicks) {
        for (int i = 0; i < clicks; ++i) Click(wheels[wheel]->object());
    }
};

TEST_F(PuzzlesAPadlock, AWheelAdvancesAndDigitNineGoesToZero) {
    // Puts the wheel on 9 by hand, so that one click tests the wrap.
    for (int d = 0; d < 10; ++d) digits[1][d]->SetActive(d == 9);
    Click(wheels[1]->object());
    EXPECT_TRUE(digits[1][0]->activeSelf());
    EXPECT_FALSE(digits[1][9]->activeSelf());
    EXPECT_EQ(Played(33), 1);
    StepSeconds(0.35);
    EXPECT_NEAR(digits[1][0]->localPosition().y, -28.8f, 1e-3);  // dropped into place
}

TEST_F(PuzzlesAPadlock, AWheelOutsideItsViewDoesNothingNotEvenTheSound) {
    gm->nowPosition = std::nullopt;
    Click(wheels[0]->object());
    EXPECT_TRUE(digits[0][0]->activeSelf());
    EXPECT_EQ(Played(33), 0);
}

// The condition is read at the click, not afterwards. The padlock stays shut when 7 2 6 is reached
// with the condition off, and switching it on later does not open it until a wheel comes round to
// the answer again.
TEST_F(PuzzlesAPadlock, TheOpenedPadlockSwitchesItsObjectsAndGivesTheArrowsBack) {
    Spin(0, 7);
    Spin(1, 2);
    Spin(2, 5);
    EXPECT_FALSE(openPadlock->activeSelf());
    ifOnClear->SetActive(false);
    Spin(2, 1);  // every digit right, but the condition is off
    StepSeconds(1);
    EXPECT_EQ(Played(4), 0);
    ifOnClear->SetActive(true);
    // Ten clicks lead through 7, 8, 9 and 0 back to 6. The other wheels are right all along, so
    // only the tenth click completes the answer.
    Spin(2, 10);  // round once more to 6
    EXPECT_TRUE(AllArrowsHidden());
    for (auto* wh : wheels) EXPECT_FALSE(wh->object()->areaEnabled());
    // The finish has two waits: the sound comes 0.3 s after the last click, and the objects switch
    // clearDelayTime, 0.5 s, after the sound.
    StepSeconds(0.3 + kDt);
    EXPECT_EQ(Played(4), 1);
    EXPECT_FALSE(openPadlock->activeSelf());
    StepSeconds(0.5 + kDt);
    EXPECT_TRUE(openPadlock->activeSelf());
    EXPECT_FALSE(shackle->activeSelf());
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_EQ(gm->nowPosition, "Padlock");  // no view named: the view stays
}

// With a view named, the finish goes on after its usual 0.3 + 0.5 s with a fade. The old view
// stays while the fade comes in, the view and the objects have changed once fadeInTime is over,
// and the fade is gone after fadeOutTime.
TEST_F(PuzzlesAPadlock, AViewNamedForTheOpenedPadlockIsEnteredUnderAFade) {
    for (auto* wh : wheels) {
        wh->changeNowPosition = "Cabinet";
        wh->fadeInTime = 0.2f;
        wh->fadeOutTime = 0.2f;
    }
    Spin(0, 7);
    Spin(1, 2);
    Spin(2, 6);
    StepSeconds(0.3 + 0.5 + 2 * kDt);
    EXPECT_TRUE(fade->activeSelf());
    EXPECT_EQ(gm->nowPosition, "Padlock");
    StepSeconds(0.2 + kDt);
    EXPECT_EQ(gm->nowPosition, "Cabinet");
    EXPECT_TRUE(openPadlock->activeSelf());
    StepSeconds(0.3);
    EXPECT_FALSE(fade->activeSelf());
    EXPECT_TRUE(BottomArrowOnly());
}

TEST_F(PuzzlesAPadlock, AWheelWithTheWrongNumberOfDigitsTurnsWithinWhatItHas) {
    auto* wheel = wheels[0];
    // Shortens the wheel's own list but not the answers, which still name the digit 7 that was cut
    // off. This wheel therefore can't complete the answer, and the clicks test nothing but the
    // turning.
    wheel->numbers.resize(7);
    for (int d = 0; d < 7; ++d) wheel->numbers[d]->SetActive(d == 6);
    Click(wheel->object());  // 6 + 1 would be past the end of seven digits
    EXPECT_TRUE(wheel->numbers[0]->activeSelf());
    wheel->numbers.clear();
    Click(wheel->object());  // no digits: nothing turns
    // Both clicks sound, even the one on the empty wheel; the sound depends on the view, not on
    // there being a digit to turn.
    EXPECT_EQ(Played(33), 2);
}

// The scene check refuses a padlock wheel without exactly ten digits.
TEST(PuzzlesASchema, SceneCheckRefusesAPadlockWheelWithoutTenDigits) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    const fs::path root = fs::temp_directory_path() / ("porcelain-puzzles-a-scene-" + std::to_string(::getpid()));
    fs::create_directories(root / "scenes" / "Padlock");
    // Writes a scene with one wheel whose list holds the given number of nulls, so the length is
    // all that differs between the two checks. The streams are temporaries that close at the end
    // of their statements, so the files are complete before the scene is read.
    auto write = [&](int digits) {
        std::ofstream(root / "scenes" / "Padlock" / "scene.json") << R"({"files": ["lock.json"]})";
        std::string list = "[";
        for (int i = 0; i < digits; ++i) list += i ? ", null" : "null";
        std::ofstream(root / "scenes" / "Padlock" / "lock.json")
            << R"([{"name": "Wheel", "components": [{"type": "MatchPasswordClick", "numbers": )" << list << "]}]}]";
    };
    // The asset directories are shared by the whole process and are put back at the end. The
    // checks use EXPECT, which carries on after a failure, so the restore and the clean-up still
    // run.
    const std::vector<std::string> oldDirs = engine::AssetDirs();
    engine::SetAssetDirs({root.string()});

    write(9);
    std::vector<engine::SceneError> errors;
    EXPECT_FALSE(engine::CheckScene("Padlock", errors));
    bool refused = false;
    // Any error would make the check fail, so this makes sure that the refusal is about the
    // numbers field.
    for (auto& e : errors) refused |= e.field.find("numbers") != std::string::npos;
    EXPECT_TRUE(refused);

    write(10);
    // Drops the errors of the nine-digit scene, or they would be reported as failures of the valid
    // one.
    errors.clear();
    EXPECT_TRUE(engine::CheckScene("Padlock", errors));
    for (auto& e : errors) ADD_FAILURE() << e.ToString();

    engine::SetAssetDirs(oldDirs);
    fs::remove_all(root);
}

}  // namespace
}  // namespace gametest
