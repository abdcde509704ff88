// The flight maze: moves into walls, held keys, a held pointer after a button, the goal
// sequence, the view test, and the simpler mover.
#include "navigation_fixture.h"
#include "game/navigation/FlyMoveButton.h"
#include "game/navigation/FlyMoveManager.h"
#include "game/navigation/FlyMoveManager2.h"

using namespace engine;

namespace gametest {
namespace {

// Layer numbers, not masks: the managers take bit masks, so these are shifted on use, giving 256
// for walls and 512 for goals. An object on a layer outside a mask isn't seen by that mask.
constexpr int kWallLayer = 8, kGoalLayer = 9;

// One grid move: 5 sub-steps of 100 units, 0.1 s each.
class NavigationFlight : public NavFixture {
protected:
    ObjRef bird, clear;
    std::vector<ObjRef> buttons, lights, shadows, treeBG3, flyItems;
    game::FlyMoveManager2* fly = nullptr;
    game::FlyMoveButton* rightButton = nullptr;

    // A 100 by 100 obstacle centred on pos. Its layer decides whether it acts as a wall or as the
    // goal.
    ObjRef Block(const std::string& name, Vec3 pos, int layer) {
        ObjRef o = MakeSprite(name, {}, pos, true, {100, 100});
        o->layer = layer;
        return o;
    }

    NavigationFlight() {
        bird = MakeSprite("Bird", {}, {0, 0, 5}, true, {50, 50});
        // The manager reports its state through the animator, and the tests read Walking, DirX and
        // DirY back from it.
        bird->setAnimator(Animator{});
        clear = MakeSprite("MazeUnsolved", {}, {90000, 0, 0}, false);
        for (int i = 0; i < 5; ++i) buttons.push_back(MakeSprite("FlyButton" + std::to_string(i), ui, {1200.0f + 150 * i, -800, 0}, true, {100, 100}));
        for (int i = 0; i < 2; ++i) {
            lights.push_back(MakeSprite("GoalLight" + std::to_string(i), {}, {90000, 500, 0}, false));
            shadows.push_back(MakeSprite("Shadow" + std::to_string(i), {}, {90000, 1000, 0}, false));
            treeBG3.push_back(MakeSprite("TreeBG3_" + std::to_string(i), {}, {90000, 1500, 0}, false));
            flyItems.push_back(MakeSprite("FlyItem" + std::to_string(i), {}, {90000, 2000, 0}, false));
        }
        // These two start hidden because the goal shows them; their partners start shown, so the
        // swap can be checked in both directions.
        treeBG3[1]->SetActive(false);
        flyItems[0]->SetActive(false);
        fly = w.Get(bird)->AddComponent<game::FlyMoveManager2>();
        fly->nowPosition = "Inside Tree4";
        fly->speed = 100;
        // The gap covers a whole cell: 0.5 s over 5 sub-steps is 0.1 s each, and 5 × 100 units
        // makes a cell of 500.
        fly->moveGap = 0.5f;
        fly->walkCount = 5;
        fly->layerMask.bits = 1u << kWallLayer;
        fly->clearLayerMask.bits = 1u << kGoalLayer;
        fly->clear = clear;
        fly->buttons = buttons;
        fly->clearLights = lights;
        fly->shadows = shadows;
        fly->treeBG3 = treeBG3;
        fly->flyItems = flyItems;
        // Only the fourth button gets a component; the other four are there for the goal sequence
        // to hide.
        rightButton = w.Get(buttons[3])->AddComponent<game::FlyMoveButton>();
        rightButton->nowPosition = "Inside Tree4";
        rightButton->right = true;
        rightButton->fly = fly->ref<game::FlyMoveManager2>();
        rightButton->clear = clear;
        gm->nowPosition = "Inside Tree4";
        gm->ScreenArrowNone();
        w.Step(kDt);
    }

    float X() const { return bird->position().x; }
    bool Walking() const { return bird->animator->GetBool("Walking"); }
};

// The path of the whole cell is tested before the first sub-step, so a blocked move doesn't start
// at all, not even part of the way. Holding the key for a second changes nothing.
TEST_F(NavigationFlight, AMoveIntoAWallDoesNothing) {
    Block("Wall", {-700, 0, 0}, kWallLayer);  // 650 to 750 left of the bird's path
    bird->setPosition({-300, 0, 5});          // the next cell would end at -800
    HoldKey(Key::Left, true);
    StepSeconds(1);
    EXPECT_EQ(X(), -300);
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(fly->canMove);
    EXPECT_TRUE(bird->areaEnabled());  // the cast switched it off only for itself
    HoldKey(Key::Left, false);
    // The cell now ends at -600. The bird's left edge is then at -625, clear of the wall's edge at
    // -650.
    bird->setPosition({-100, 0, 5});  // a full cell fits before the wall now
    HoldKey(Key::Left, true);
    HoldKey(Key::Left, false);
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(X(), -600);
    EXPECT_FLOAT_EQ(fly->Vector().x, -1);
    // The vector's z is the bird's own z of 5, so a move must not treat it as a direction.
    EXPECT_FLOAT_EQ(fly->Vector().z, 5);
}

// The cell boundary at or after x: where a move released at x ends.
float NextBoundary(float x) { return 500 * std::ceil(x / 500); }

// A held key chains cells without returning to rest, and a release takes effect at the end of the
// current cell. The bird therefore stops on multiples of 500, which keeps it on the grid.
TEST_F(NavigationFlight, AHeldKeyFliesCellAfterCellAndStopsAtTheNextBoundary) {
    HoldKey(Key::Right, true);
    EXPECT_FLOAT_EQ(X(), 100);  // the first sub-step at once
    EXPECT_TRUE(Walking());
    EXPECT_FALSE(fly->canMove);
    StepSeconds(1.2);
    // eleven or more sub-steps of 0.1 s (each rounded up to whole frames): no pause between cells
    const float released = X();
    EXPECT_GE(released, 1100);
    HoldKey(Key::Right, false);
    StepSeconds(0.6);
    // Released at 1200, for example, the bird flies on to 500 × ceil(2.4) = 1500; 0.6 s covers the
    // sub-steps that remain.
    EXPECT_FLOAT_EQ(X(), NextBoundary(released));
    EXPECT_FALSE(Walking());
    EXPECT_TRUE(fly->canMove);
    EXPECT_EQ(bird->animator->GetFloat("DirX"), 1);
    EXPECT_EQ(bird->animator->GetFloat("DirY"), 0);
}

// Both keys are down for most of the first cell, but y must stay exactly 0: the axes aren't
// combined into a diagonal.
TEST_F(NavigationFlight, LeftWinsOverUp) {
    HoldKey(Key::Left, true);
    HoldKey(Key::Up, true);
    // Short enough that both keys are up before the first cell ends; otherwise Up, released a
    // frame after Left, could start a cell of its own.
    StepSeconds(0.4);
    HoldKey(Key::Left, false);
    HoldKey(Key::Up, false);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(X(), -500);
    EXPECT_EQ(bird->position().y, 0);
}

// The flight goes on while the pointer is held, wherever it is, and a release lets the current
// cell finish, as with a key.
TEST_F(NavigationFlight, AHeldPointerAfterAButtonKeepsFlying) {
    PressOn(buttons[3]);
    DragAway();  // off the button, still held
    StepSeconds(0.8);
    const float released = X();
    EXPECT_GT(released, 500);  // into the second cell
    Release();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(X(), NextBoundary(released));
    EXPECT_TRUE(fly->canMove);
}

TEST_F(NavigationFlight, AMoveStartedByAButtonBelongsToTheButton) {
    PressOn(buttons[3]);
    // Stops partway through the first cell, so a move that carried on would show as a change in x.
    StepSeconds(0.25);
    buttons[3]->SetActive(false);  // switching the button off stops the move
    const float x = X();
    StepSeconds(0.5);
    EXPECT_EQ(X(), x);
    Release();
}

// The manager guards the keys and the button guards its clicks, each with its own nowPosition, so
// both are tried.
TEST_F(NavigationFlight, NeitherKeysNorButtonsMoveInAnotherView) {
    gm->nowPosition = "Inside Tree3";
    HoldKey(Key::Right, true);
    StepSeconds(0.3);
    HoldKey(Key::Right, false);
    PressOn(buttons[3]);
    StepSeconds(0.3);
    Release();
    EXPECT_EQ(X(), 0);
}

// The goal's layer isn't in the wall mask, so it doesn't block the move. The cell that reaches it
// is flown to its end while the hand-over is already running.
TEST_F(NavigationFlight, TheGoalSpinsTheBirdAndHandsOverToInsideTree5) {
    Block("Goal", {700, 0, 0}, kGoalLayer);  // the second cell reaches it
    HoldKey(Key::Right, true);
    // Still in the first cell, from 0 to 500, which stops short of the goal's near edge at 650.
    StepSeconds(0.45);
    EXPECT_EQ(gm->nowPosition, "Inside Tree4");
    StepSeconds(0.1);  // the second cell begins: the goal
    HoldKey(Key::Right, false);
    EXPECT_EQ(gm->nowPosition, "Inside Tree5");
    EXPECT_FALSE(Active(clear));
    EXPECT_TRUE(Active(gameClearFade));
    EXPECT_TRUE(Active(treeBG3[1]));
    EXPECT_FALSE(Active(treeBG3[0]));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(buttons[i]->tint().a, 0) << i;
    EXPECT_EQ(ShownArrows(), std::vector<bool>(6, false));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(X(), 1000);  // the move in progress completed
    EXPECT_EQ(bird->localEulerAngles().z, 0);  // no spin until moveGap has passed
    StepSeconds(0.6);
    const float spun = bird->localEulerAngles().z;
    // About 1 s has passed since the goal and the first 0.5 s had no spin, leaving 0.5 s at 120
    // degrees a second: 60 degrees. The tolerance of 8 allows for whole frames.
    EXPECT_NEAR(spun, 4 * 30 * 0.5, 8);  // 120 degrees a second
    // The shadows turn the opposite way, so they read about 300 when the bird reads 60.
    EXPECT_NEAR(shadows[0]->localEulerAngles().z, 360 - spun, 8);
    EXPECT_LT(lights[1]->tint().a, 1);
    HoldKey(Key::Right, true);  // solved: no new move
    HoldKey(Key::Right, false);
    EXPECT_FLOAT_EQ(X(), 1000);
    // Ends a little before the two-second mark, to show that the bird isn't hidden early.
    StepSeconds(0.85);
    EXPECT_TRUE(Active(bird));
    StepSeconds(0.15);  // 2 s after the goal
    EXPECT_FALSE(Active(bird));
    EXPECT_FALSE(Active(buttons[4]));
    EXPECT_FALSE(Active(lights[0]));
    EXPECT_TRUE(Active(flyItems[0]));
    // The item takes over the bird's final angle, so the change from one picture to the other
    // doesn't jump.
    EXPECT_NEAR(flyItems[1]->eulerAngles().z, bird->eulerAngles().z, 1e-3);
    EXPECT_EQ(lights[1]->tint().a, 0);
    EXPECT_EQ(gm->nowPosition, "Inside Tree5");
    EXPECT_EQ(ShownArrows(), (std::vector<bool>{false, true, false, false, false, false}));
}

// The simpler mover is set up with no view name, button or goal, just the same step sizes and wall
// mask.
class NavigationFlySimple : public NavFixture {
protected:
    ObjRef mover;
    game::FlyMoveManager* m = nullptr;
    NavigationFlySimple() {
        gm->ScreenArrowNone();
        mover = MakeSprite("Mover", {}, {0, 0, 0}, true, {50, 50});
        mover->setAnimator(Animator{});
        m = w.Get(mover)->AddComponent<game::FlyMoveManager>();
        m->speed = 100;
        m->moveGap = 0.5f;
        m->walkCount = 5;
        m->layerMask.bits = 1u << kWallLayer;
        w.Step(kDt);
    }
};

TEST_F(NavigationFlySimple, MovesByBothAxesWithHorizontalWinningAndStopsAtWalls) {
    struct Case { std::vector<Key> keys; Vec3 delta; };
    const Case cases[] = {
        {{Key::Up}, {0, 500, 0}},
        {{Key::Down}, {0, -500, 0}},
        {{Key::Right, Key::Up}, {500, 0, 0}},
        {{Key::Left}, {0, 0, 0}},  // the wall
    };
    // The wall spans x from -350 to -250. It lies across the leftward cell from 0 to -500 but
    // clear of the vertical moves at x 0.
    ObjRef wall = MakeSprite("Wall", {}, {-300, 0, 0}, true, {100, 2000});
    wall->layer = kWallLayer;
    for (const auto& c : cases) {
        // Every case starts from the origin, so the end position can be compared directly with
        // delta.
        mover->setPosition({0, 0, 0});
        // The keys are set without stepping a frame between them, so both axes arrive together and
        // neither wins by being first.
        for (Key k : c.keys) w.input().SetKey(k, true);
        // Less than the 0.5 s of a cell, so the keys are up before a second cell could begin.
        StepSeconds(0.3);
        for (Key k : c.keys) w.input().SetKey(k, false);
        StepSeconds(0.5);
        EXPECT_EQ(mover->position(), c.delta);
        EXPECT_TRUE(m->CanMove());
        EXPECT_FALSE(mover->animator->GetBool("Walking"));
    }
}

}  // namespace
}  // namespace gametest
