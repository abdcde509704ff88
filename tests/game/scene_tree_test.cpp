// The inside of the tree as the real scene has it: the chambers lead on and back, the seed flies
// the maze with the keys and the knobs and stops at walls, the goal solves it, the photo scrap
// can be fetched later from the solved maze, and all of it survives save and continue. The way
// in (the wound of "Toilet Cubicle 3 Tree") belongs to the cubicles, so the tests enter as the
// wound does: background reset, view "Inside Tree1", bottom arrow, camera at (15360, -2160).
#include "game/navigation/ScreenArrow_Bottom.h"
#include "game/persistence/SaveFiles.h"
#include "real_scene_fixture.h"

namespace {

using engine::Key;
using engine::Vec3;

class TreeScene : public gametest::RealScene {
protected:
    void SetUp() override { Load(); }

    std::string View() { return gm().nowPosition.value_or("(null)"); }
    Vec3 Camera() { return w.mainCamera()->localPosition(); }

    void EnterTree() {
        gm().backGround_Restroom->setLocalPosition({0, 0, 0});
        gm().backGround_Restroom->setLocalScale({1, 1, 1});
        gm().nowPosition = "Inside Tree1";
        gm().ScreenArrowBottom();
        Vec3 c = Camera();
        w.mainCamera()->setLocalPosition({15360, -2160, c.z});
        Step(1);
    }
    // a click, then the fade of the move it starts
    void Go(const std::string& path) {
        Click(path);
        Seconds(0.4);
    }
    void Back() { Go("Main Camera/UI/ArrowBottom"); }
    // one cell: the key held for two frames starts a move that ends at the next cell
    void Fly(Key k) {
        Hold(k, true);
        Step(2);
        Hold(k, false);
        Seconds(0.4);
    }
    // the seed's cell (c, r), from its world position
    std::pair<int, int> Cell() {
        Vec3 p = Obj("Inside Tree4/Seed")->position();
        return {int(std::lround((p.x - 26880 + 1070) / 360)) + 1, int(std::lround((p.y + 2160 + 480) / 360)) + 1};
    }
    bool Has(const std::string& item) {
        for (auto& i : gm().inventory.haveItem)
            if (i && *i == item) return true;
        return false;
    }
    void FlyTheMaze() {
        for (Key k : {Key::Up, Key::Up, Key::Right, Key::Right, Key::Down, Key::Right, Key::Right, Key::Up, Key::Up}) Fly(k);
        Seconds(2.5);  // the goal's spin
    }
    void SaveAndContinue() {
        dm().SaveData(game::kGameSlot);
        ASSERT_TRUE(w.LoadSceneNow("Game"));
        Step(1);
        ASSERT_TRUE(dm().LoadData(game::kGameSlot));
        Step(1);
    }
};

TEST_F(TreeScene, TheChambersLeadOnAndEveryOneLeadsBack) {
    EnterTree();
    struct Hop { const char* click; const char* view; float camX; };
    for (const Hop& h : {Hop{"Inside Tree1/Passage", "Inside Tree2", 19200}, Hop{"Inside Tree2/Passage", "Inside Tree3", 23040},
                         Hop{"Inside Tree4/MazeUnsolved/SeedWaiting", "Inside Tree4", 26880}}) {
        Go(h.click);
        EXPECT_EQ(View(), h.view) << h.click;
        EXPECT_FLOAT_EQ(Camera().x, h.camX) << h.click;
        EXPECT_FLOAT_EQ(Camera().y, -2160) << h.click;
    }
    // and back out, chamber by chamber, each entry still there to be used again
    Back();
    EXPECT_EQ(View(), "Inside Tree3");
    Back();
    EXPECT_EQ(View(), "Inside Tree2");
    Go("Inside Tree2/Passage");
    EXPECT_EQ(View(), "Inside Tree3");
    Back();
    Back();
    EXPECT_EQ(View(), "Inside Tree1");
    Back();
    EXPECT_EQ(View(), "Toilet Cubicle 3 Tree");
    EXPECT_FLOAT_EQ(Camera().x, 3567);
}

TEST_F(TreeScene, TheSeedFliesCellByCellAndNotThroughWalls) {
    EnterTree();
    Go("Inside Tree2/Passage");  // a click in the wrong view does nothing
    EXPECT_EQ(View(), "Inside Tree1");
    Go("Inside Tree1/Passage");
    Go("Inside Tree2/Passage");
    // the keys do not fly the seed from the chamber
    Fly(Key::Up);
    EXPECT_EQ(Cell(), std::make_pair(1, 1));
    Go("Inside Tree4/MazeUnsolved/SeedWaiting");

    struct Move { Key key; std::pair<int, int> to; };
    const Move moves[] = {
        {Key::Right, {1, 1}},  // a wall: no move at all
        {Key::Up, {1, 2}},
        {Key::Right, {2, 2}},  // a dead end to the right
        {Key::Left, {1, 2}},
        {Key::Up, {1, 3}},
        {Key::Right, {2, 3}},
        {Key::Down, {2, 3}},  // a wall below
    };
    for (const Move& m : moves) {
        Fly(m.key);
        EXPECT_EQ(Cell(), m.to);
    }
    // a knob held flies like the key; the pointer may stray off it
    engine::ObjRef right = Obj("Inside Tree4/Controls/Right");
    w.input().SetPointer(w.WorldToScreen(right->position()), true);
    Step(2);
    w.input().SetPointer(w.WorldToScreen(right->position() + Vec3{0, 400, 0}), false);
    Seconds(0.4);
    EXPECT_EQ(Cell(), std::make_pair(3, 3));
    EXPECT_EQ(View(), "Inside Tree4");
}

TEST_F(TreeScene, TheGoalSolvesTheMazeAndTheScrapCanBeFetchedLater) {
    EnterTree();
    Go("Inside Tree1/Passage");
    Go("Inside Tree2/Passage");
    Go("Inside Tree4/MazeUnsolved/SeedWaiting");
    FlyTheMaze();
    EXPECT_EQ(View(), "Inside Tree5");
    EXPECT_FALSE(Active("Inside Tree4/Seed"));
    EXPECT_FALSE(Active("Inside Tree4/Controls"));
    EXPECT_FALSE(Active("Inside Tree4/MazeUnsolved"));
    EXPECT_TRUE(Active("Inside Tree4/MazeSolved"));
    EXPECT_TRUE(Active("Inside Tree4/Photo Scrap 1"));
    EXPECT_TRUE(Active("Main Camera/UI/ArrowBottom"));

    // leave without the scrap; the chamber now opens onto the solved maze
    Back();
    EXPECT_EQ(View(), "Inside Tree3");
    EXPECT_TRUE(Active("Inside Tree4/MazeSolved/CradleOpen"));
    Go("Inside Tree4/MazeSolved/CradleOpen");
    EXPECT_EQ(View(), "Inside Tree5");
    EXPECT_TRUE(Active("Inside Tree4/ScrapMarker"));
    Click("Inside Tree4/Photo Scrap 1");
    EXPECT_TRUE(Has("Photo Scrap 1"));
    EXPECT_FALSE(Active("Inside Tree4/Photo Scrap 1"));
    EXPECT_FALSE(Active("Inside Tree4/ScrapMarker"));
}

// The way back from the tree's close-up sends the tree down the toilet when restroomObjects 43
// and 44 (the fig) are both off: 43 must stay on while the scrap is still in the maze, the seed
// gone or not. The fig is taken here (switched off) so that only 43 decides.
TEST_F(TreeScene, TheTreeStaysWhileTheScrapIsStillInside) {
    auto* bottom = Obj("Main Camera/UI/ArrowBottom")->GetComponent<game::ScreenArrow_Bottom>();
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->restroomObjects.at(43).get(), Obj("Inside Tree4/ScrapMarker").get());
    bottom->restroomObjects.at(44)->SetActive(false);
    auto backFromTheTree = [&] {
        gm().nowPosition = "Toilet Cubicle 3 Tree";
        gm().ScreenArrowBottom();
        Back();
        return View();
    };
    EnterTree();
    Go("Inside Tree1/Passage");
    Go("Inside Tree2/Passage");
    Go("Inside Tree4/MazeUnsolved/SeedWaiting");
    FlyTheMaze();
    ASSERT_FALSE(Obj("Inside Tree4/Seed")->activeSelf());
    // the seed is gone but the scrap lies at the goal: straight back to the cubicle
    EXPECT_EQ(backFromTheTree(), "Toilet Cubicle 3");

    Click("Inside Tree4/Photo Scrap 1");
    ASSERT_TRUE(Has("Photo Scrap 1"));
    // now nothing is left inside: the tree goes (the view waits on the close-up until it has)
    EXPECT_EQ(backFromTheTree(), "Toilet Cubicle 3 Tree");
    Seconds(6);
    EXPECT_EQ(View(), "Toilet Cubicle 3");
}

TEST_F(TreeScene, ASolvedMazeAndATakenScrapSurviveSaveAndContinue) {
    EnterTree();
    Go("Inside Tree1/Passage");
    Go("Inside Tree2/Passage");
    Go("Inside Tree4/MazeUnsolved/SeedWaiting");
    FlyTheMaze();
    SaveAndContinue();
    // solved, the scrap still to take: the cradle leads to it and the tree stays
    EXPECT_FALSE(Active("Inside Tree4/Seed"));
    EXPECT_FALSE(Active("Inside Tree4/Controls"));
    EXPECT_FALSE(Active("Inside Tree4/MazeUnsolved"));
    EXPECT_TRUE(Active("Inside Tree4/MazeSolved/CradleOpen"));
    EXPECT_TRUE(Active("Inside Tree4/Photo Scrap 1"));
    EXPECT_TRUE(Active("Inside Tree4/ScrapMarker"));

    // back in through the chambers and the opened cradle to the scrap
    EnterTree();
    Go("Inside Tree1/Passage");
    Go("Inside Tree2/Passage");
    Go("Inside Tree4/MazeSolved/CradleOpen");
    EXPECT_EQ(View(), "Inside Tree5");
    Click("Inside Tree4/Photo Scrap 1");
    ASSERT_TRUE(Has("Photo Scrap 1"));
    SaveAndContinue();
    EXPECT_TRUE(Has("Photo Scrap 1"));
    EXPECT_FALSE(Active("Inside Tree4/Photo Scrap 1"));
    EXPECT_FALSE(Active("Inside Tree4/ScrapMarker"));
    EXPECT_TRUE(Active("Inside Tree4/MazeSolved"));
}

// The walkthrough's own steps, played in the real scene from inside the tree: the maze and its
// photo corner, then (the fig taken, as step tree-fig does) the tree going down the toilet.
TEST_F(TreeScene, TheWalkthroughStepsOfTheMazeAndTheTreesEndPlay) {
    EnterTree();
    EXPECT_EQ(PlayStep("tree/tree-maze.step"), "");
    EXPECT_TRUE(Has("Photo Scrap 1"));
    auto* bottom = Obj("Main Camera/UI/ArrowBottom")->GetComponent<game::ScreenArrow_Bottom>();
    bottom->restroomObjects.at(44)->SetActive(false);
    EXPECT_EQ(PlayStep("tree/tree-down.step"), "");
    EXPECT_EQ(View(), "Toilet Cubicle 3");
}

}  // namespace
