// The toilet levers: the shared flush motion's timing, the six-pull order puzzle (marks at the
// click, restarts, the rise of ohamma, the marker view), the clogged lever and toilet, and the
// head lever's one flush.
#include <cmath>

#include "game/puzzles/CloggedToilet.h"
#include "game/puzzles/ToiletLeverClogged.h"
#include "game/puzzles/ToiletLeverHead.h"
#include "game/puzzles/ToiletLeverNomal.h"
#include "game/puzzles/ToiletLeverPuzzle.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::ToiletLeverPuzzle;

namespace gametest {
namespace {

constexpr const char* kView = "Toilet Cubicle 2";
constexpr int kFlushSfx = 3;       // 1.0 s in the fixture
// With a sound of 1.0 s, the lever swings down until 0.25 s, waits until 0.75 s and swings back
// until 1.0 s. The waits in these tests follow from that.
constexpr float kSwing = 0.25f;
constexpr float kLeverZ = -30;

// Gives the angle with its sign, because a lever turned to -30 may be read back as 330: 330 - 360
// = -30. Without this, the comparisons with kLeverZ would fail.
float Z(ObjRef o) {
    float z = o->localEulerAngles().z;
    return z > 180 ? z - 360 : z;
}

// Starts in the view that the levers are given, since a lever clicked in another view does
// nothing.
class PuzzlesAToilet : public PuzzlesAFixture {
protected:
    PuzzlesAToilet() { gm->nowPosition = kView; }
};

TEST_F(PuzzlesAToilet, FlushSwingsDownAndComesBackAsTheSoundEnds) {
    auto* lever = Make<game::ToiletLeverNomal>("Lever", {0, 0, 0});
    lever->nowPosition = kView;
    lever->leverRotateZ = kLeverZ;
    lever->leverRotateTime = kSwing;
    lever->sfxNumber = kFlushSfx;
    ObjRef o = lever->object();

    Click(o);  // the click lands in the second frame
    EXPECT_FALSE(o->areaEnabled());
    EXPECT_EQ(Played(kFlushSfx), 1);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Z(o), kLeverZ);  // down, waiting for the sound
    // About 0.9 s after the click, 0.15 s of the 0.25 s return has passed, so the angle must lie
    // between -15 and 0.
    StepSeconds(0.4);                  // the swing back, from 0.75 s on, is past half-way
    EXPECT_GT(Z(o), kLeverZ * 0.5f);
    EXPECT_LT(Z(o), 0);
    EXPECT_FALSE(o->areaEnabled());
    StepSeconds(0.15);                 // the sound has ended
    EXPECT_NEAR(Z(o), 0, 1e-3);
    EXPECT_TRUE(o->areaEnabled());
    EXPECT_EQ(gm->nowPosition, kView);  // a plain flush leaves view and arrows alone
    EXPECT_TRUE(Shown(arrows[0]));

    // The count stays at 1, so a click in another view doesn't even start the sound.
    gm->nowPosition = "Elsewhere";
    Click(o);
    EXPECT_EQ(Played(kFlushSfx), 1);
}

// Three levers that share one set of marks, one parent and one ohamma. The progress lives in the
// marks, not in the levers. There are five marks for six pulls, because the last pull finishes the
// puzzle instead of showing a mark.
class PuzzlesALeverPuzzle : public PuzzlesAToilet {
protected:
    ObjRef ordersParent = Obj("Orders");
    std::vector<ObjRef> marks;
    ObjRef ohamma = MakeSprite("Ohamma", {}, {0, 300, 0}, true);
    ToiletLeverPuzzle* levers[3] = {};

    PuzzlesALeverPuzzle() {
        for (int i = 0; i < 5; ++i) marks.push_back(Obj("Mark" + std::to_string(i), {}, false, ordersParent));
        // This is the resting place to which the rise must return. The x of 50 and the z of 4 are
        // checked during the rise, which may move y alone.
        ohamma->setLocalPosition({50, 300, 4});
        ohamma->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto* l = Make<ToiletLeverPuzzle>("Lever" + std::to_string(i + 1), {-600.0f + 600 * i, -400, 0});
            l->nowPosition = kView;
            // Orders run from 1 to 3, as do the values of kAnswer, while the array starts at 0;
            // hence the n - 1 wherever a lever is looked up.
            l->order = i + 1;
            l->leverRotateZ = kLeverZ;
            l->leverRotateTime = kSwing;
            l->sfxNumber = kFlushSfx;
            l->ohamma = ohamma;
            l->ohammaMoveTime = 0.5f;
            l->ordersParent = ordersParent;
            l->orders = marks;
            levers[i] = l;
        }
    }
    // Pulls lever n (1..3) and waits for its flush to end.
    void Pull(int n) {
        Click(levers[n - 1]->object());
        // A little longer than the 1.0 s flush. The lever's click area is off until the flush
        // ends, so a shorter wait could lose the next pull of the same lever.
        StepSeconds(1.1);
    }
    // Any lever would do here, since all three read the same marks.
    int Marks() const { return levers[0]->Progress(); }
};

TEST_F(PuzzlesALeverPuzzle, SixPullsInTheAnswerOrderRaiseOhamma) {
    for (int k = 0; k < 5; ++k) {
        Pull(ToiletLeverPuzzle::kAnswer[k]);
        EXPECT_EQ(Marks(), k + 1);
    }
    EXPECT_EQ(gm->nowPosition, kView);  // non-final pulls keep the view
    const int last = ToiletLeverPuzzle::kAnswer[5];
    ObjRef lever = levers[last - 1]->object();
    // Clicked without Pull, because the checks that follow look at the state right at the last
    // click, before the flush has run.
    Click(lever);
    EXPECT_EQ(gm->nowPosition, "FlushWater");
    EXPECT_FALSE(ordersParent->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_FALSE(lever->areaEnabled());
    EXPECT_FALSE(ohamma->activeSelf());

    StepSeconds(0.75);  // the sound's length less the swing: the rise starts from -240
    EXPECT_TRUE(ohamma->activeSelf());
    EXPECT_FALSE(ohamma->areaEnabled());
    // The rise goes from -240 to 300, and the bound of -200 leaves room for the first frames of
    // movement.
    EXPECT_LT(ohamma->localPosition().y, -200);
    EXPECT_EQ(ohamma->localPosition().x, 50);
    EXPECT_EQ(ohamma->localPosition().z, 4);

    // The rise takes ohammaMoveTime, 0.5 s. At its end the view, the bottom arrow and the lever
    // come back, but ohamma can't be clicked until about a third of a second later.
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ohamma->localPosition().y, 300);
    EXPECT_EQ(gm->nowPosition, kView);
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_TRUE(lever->areaEnabled());
    EXPECT_FALSE(ohamma->areaEnabled());
    StepSeconds(0.36);
    EXPECT_TRUE(ohamma->areaEnabled());
    EXPECT_EQ(Played(kFlushSfx), 6);

    // solved: every pull flushes and shows no mark (only the hidden marks change)
    for (int n = 1; n <= 3; ++n) {
        Pull(n);
        // Asks for activeInHierarchy because a pull may still switch a mark on by itself; it stays
        // invisible under the inactive parent.
        for (auto m : marks) EXPECT_FALSE(m->activeInHierarchy());
        EXPECT_EQ(gm->nowPosition, kView);
        // Ohamma stays at 300, so a pull after the solution doesn't start the rise again.
        EXPECT_FLOAT_EQ(ohamma->localPosition().y, 300);
    }
    EXPECT_EQ(Played(kFlushSfx), 9);
}

TEST_F(PuzzlesALeverPuzzle, TheMarkShowsAtTheClickBeforeTheLeverMoves) {
    Click(levers[ToiletLeverPuzzle::kAnswer[0] - 1]->object());
    EXPECT_TRUE(marks[0]->activeSelf());
    // The bound is a fifth of the swing, -6 degrees: the mark is already there while the lever has
    // hardly left its place.
    EXPECT_GT(Z(levers[ToiletLeverPuzzle::kAnswer[0] - 1]->object()), kLeverZ * 0.2f);
}

// A wrong pull clears the marks and is then judged as a first pull. The answer begins with 2, 3,
// 1, so after 2, 3 a second pull of lever 2 leaves one mark, while lever 3 leaves none.
TEST_F(PuzzlesALeverPuzzle, AWrongPullStartsOverAndCountsWhenItIsTheFirstOfTheAnswer) {
    struct Case {
        const char* name;
        int wrongLever;
        int marksAfter;
    };
    // after the pulls 2, 3 the answer wants lever 1
    const Case cases[] = {
        {"wrong lever 2, the answer's first", 2, 1},
        {"wrong lever 3", 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pull(2);
        Pull(3);
        ASSERT_EQ(Marks(), 2);
        Pull(c.wrongLever);
        EXPECT_EQ(Marks(), c.marksAfter);
        EXPECT_EQ(marks[0]->activeSelf(), c.marksAfter == 1);
        // Clearing the marks resets the puzzle for the next row, as there is no other progress to
        // reset.
        for (auto m : marks) m->SetActive(false);
    }
}

// The same two pulls would leave two marks if the parent were active.
TEST_F(PuzzlesALeverPuzzle, PullsCountOnlyWhileTheMarksParentIsActive) {
    ordersParent->SetActive(false);
    Pull(2);
    Pull(3);
    // every pull is a restart: lever 2 counts as the first, lever 3 clears
    EXPECT_EQ(Marks(), 0);
}

// The first pull ends as usual and gives the lever back. During the second the plunger appears,
// and then the lever still swings back but its click area stays off.
TEST_F(PuzzlesAToilet, CloggedLeverShowsItsTextAndStaysOffOnceThePlungerIsShown) {
    ObjRef plunger = Obj("Plunger", {0, 500, 0}, false);
    auto* lever = Make<game::ToiletLeverClogged>("Clogged", {0, 0, 0});
    lever->nowPosition = kView;
    lever->leverRotateZ = kLeverZ;
    lever->leverRotateTime = kSwing;
    lever->sfxNumber = kFlushSfx;
    lever->textNumber = 6;
    lever->plunger = plunger;
    ObjRef o = lever->object();

    Click(o);
    EXPECT_EQ(Line(text), TextOf(0, 6));
    StepSeconds(1.1);
    EXPECT_TRUE(o->areaEnabled());

    Click(o);
    plunger->SetActive(true);  // the plunger goes in during the pull
    // Far longer than the flush, so an area that is still off is not just waiting for the sound to
    // end.
    StepSeconds(3);
    EXPECT_FALSE(o->areaEnabled());
    EXPECT_NEAR(Z(o), 0, 1e-3);
}

TEST_F(PuzzlesAToilet, TheHeadLeverSinksTheHeadAndHandsOverOnce) {
    ObjRef smell = Obj("Smell");
    ObjRef head = Obj("Head", {0, 180, 0});
    ObjRef after = Obj("HeadGone", {}, false), sinking = Obj("Sinking", {}, false);
    ObjRef seat = MakeSprite("Seat", {}, {700, 0, 0}, true);
    ObjRef next = Obj("NextLever", {}, false);
    auto* lever = Make<game::ToiletLeverHead>("HeadLever", {0, -400, 0});
    lever->nowPosition = kView;
    lever->leverRotateZ = kLeverZ;
    lever->leverRotateTime = kSwing;
    lever->sfxNumber = kFlushSfx;
    // The places in this list have fixed roles, as the checks show: the first sinks from 180 to 0
    // and is hidden, the second appears at the end, the third appears when the sinking starts, and
    // the fourth loses its click area until the end.
    lever->heads = {head, after, sinking, seat};
    lever->headMoveTime = 0.5f;
    // The lever lists itself first and its successor second. At the end the first is hidden and
    // the second shown, so this flush can happen once.
    lever->levers = {lever->object(), next};
    lever->smell = smell;

    Click(lever->object());
    EXPECT_EQ(gm->nowPosition, "On Lever");
    EXPECT_FALSE(smell->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());
    // Just past 0.75 s, the sound's length less the swing, when the sinking starts; it then lasts
    // headMoveTime, 0.5 s.
    StepSeconds(0.76);
    EXPECT_TRUE(sinking->activeSelf());
    EXPECT_FALSE(seat->areaEnabled());
    StepSeconds(0.5);
    EXPECT_EQ(gm->nowPosition, kView);
    EXPECT_FLOAT_EQ(head->localPosition().y, 0);
    EXPECT_FALSE(head->activeSelf());
    EXPECT_TRUE(after->activeSelf());
    EXPECT_TRUE(seat->areaEnabled());
    EXPECT_TRUE(BottomArrowOnly());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(lever->object()->activeSelf());
    EXPECT_FALSE(lever->object()->areaEnabled());
}

// The plunger goes from 300 down by moveY1 to 200, makes three strokes there and comes back up.
// The cheese and the second lever start inactive, because the pumping is what brings them out.
class PuzzlesACloggedToilet : public PuzzlesAToilet {
protected:
    ObjRef plunger = Obj("PlungerInBowl", {0, 300, 0}, false);
    ObjRef cheese = MakeSprite("Cheese", {}, {400, 0, 0}, true);
    ObjRef clogged = MakeSprite("CloggedLever", {}, {-600, 0, 0}, true);
    ObjRef other = MakeSprite("OtherLever", {}, {-900, 0, 0}, true);
    game::CloggedToilet* bowl = Make<game::CloggedToilet>("Bowl", {0, -300, 0});

    PuzzlesACloggedToilet() {
        cheese->SetActive(false);
        other->SetActive(false);
        bowl->nowPosition = kView;
        bowl->itemString = "Plunger";
        bowl->plunger = plunger;
        bowl->cheese = cheese;
        bowl->levers = {clogged, other};
        bowl->delayTime1 = 0.2f;
        bowl->moveY1 = 100;
        bowl->moveTime1 = 0.3f;
        bowl->delayTime2 = 0.2f;
        bowl->moveY2 = 40;
        bowl->moveTime2 = 0.1f;
        bowl->sfxNumber = 7;
        bowl->delayTime3 = 0.1f;
        bowl->delayTime4 = 0.2f;
    }
    // delayTime1 + moveTime1 + delayTime2 + 3 strokes + delayTime2 + moveTime1 + delayTime4
    static constexpr double kWhole = 0.2 + 0.3 + 0.2 + 3 * 0.3 + 0.2 + 0.3 + 0.2;
};

TEST_F(PuzzlesACloggedToilet, IgnoresClicksWithoutThePlungerSelected) {
    Click(bowl->object());
    // Tries both ways of not having the plunger: the first click comes with nothing selected, the
    // second with another item. The item must stay in its slot.
    Give("Soap", 0);
    Click(slots.at(0));
    Click(bowl->object());
    EXPECT_FALSE(plunger->activeSelf());
    EXPECT_EQ(gm->nowPosition, kView);
    EXPECT_EQ(gm->inventory.haveItem[0], "Soap");
}

TEST_F(PuzzlesACloggedToilet, ThePlungerPumpsUncoversTheCheeseAndSwapsTheLevers) {
    Give("Plunger", 0);
    Click(slots.at(0));
    ASSERT_EQ(gm->inventory.inventorySelectString, "Plunger");
    // Counted after the slot click, so that a sound played while selecting isn't taken for the
    // bowl's.
    const int fives = Played(5);
    Click(bowl->object());
    EXPECT_EQ(gm->inventory.haveItem[0], std::nullopt);  // used up
    EXPECT_TRUE(plunger->activeSelf());
    EXPECT_EQ(Played(5), fives + 1);
    EXPECT_EQ(gm->nowPosition, "pumping");
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_FALSE(clogged->areaEnabled());
    EXPECT_FALSE(other->areaEnabled());

    // each wait ends on the first frame past it, so the steps drift a little behind
    StepSeconds(0.2 + 0.3 + 0.2 + 3 * 0.3 + 0.1);
    // About 1.7 s in, the strokes have ended at 1.6 s and the plunger is in its second delayTime2.
    // The objects have been swapped already, but the click areas wait until the whole motion is
    // over.
    EXPECT_EQ(Played(7), 3);
    EXPECT_TRUE(cheese->activeSelf());
    EXPECT_FALSE(cheese->areaEnabled());
    EXPECT_FALSE(clogged->activeSelf());
    EXPECT_TRUE(other->activeSelf());
    EXPECT_FLOAT_EQ(plunger->localPosition().y, 200);  // still in the bowl

    // Runs the rest of the 2.3 s and 0.1 s more for the drift.
    StepSeconds(kWhole - (0.2 + 0.3 + 0.2 + 3 * 0.3 + 0.1) + 0.1);
    EXPECT_FLOAT_EQ(plunger->localPosition().y, 300);
    EXPECT_TRUE(plunger->activeSelf());
    EXPECT_TRUE(cheese->areaEnabled());
    EXPECT_TRUE(other->areaEnabled());
    EXPECT_EQ(gm->nowPosition, kView);
    EXPECT_TRUE(BottomArrowOnly());
}

}  // namespace
}  // namespace gametest
