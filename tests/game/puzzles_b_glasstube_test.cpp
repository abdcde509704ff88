// The glass tubes: lifting a layer into the dropper and pouring it onto a tube, the five-layer
// limit, the selected item, a lift during a pour, the exact answer names, and the solve from
// lifting the last layers to the eyeball that can be clicked.
#include <string>
#include <vector>

#include "game/puzzles/GlassTube.h"
#include "puzzles_a_fixture.h"

using namespace engine;
using game::GlassTube;

namespace gametest {
namespace {

constexpr const char* kView = "Glass Tubes";
constexpr const char* kDropperItem = "Dropper";
constexpr float kLiquidTime = 0.25f;

class PuzzlesBGlassTube : public PuzzlesAFixture {
protected:
    // A and B are the answer tubes (red, blue); C is a spare tube outside the answer.
    GlassTube* tubes[3] = {};
    ObjRef A, B, C;
    ObjRef dropper = Obj("Dropper", {0, 400, 0}, false);
    ObjRef clearObject = Obj("Clear", {}, false);
    std::vector<ObjRef> liquids = {Obj("LiquidA", {-600, 0, 0}, false), Obj("LiquidB", {0, 0, 0}, false)};
    ObjRef blood = Obj("Blood", {30, 0, 5}, false);
    ObjRef formalin = Obj("Formalin", {}, false);
    ObjRef eyeball = MakeSprite("Eyeball", {}, {0, -800, 0}, true);
    std::vector<ObjRef> levers = {Obj("LeverOld"), Obj("LeverNew", {}, false)};
    ObjRef arm = Obj("Arm", {}, false);

    PuzzlesBGlassTube() {
        gm->nowPosition = kView;
        eyeball->SetActive(false);
        const char* names[3] = {"TubeA", "TubeB", "TubeC"};
        for (int i = 0; i < 3; ++i) {
            GlassTube* t = Make<GlassTube>(names[i], {-600.0f + 600 * i, 0, 0});
            t->nowPosition = kView;
            t->itemString = kDropperItem;
            t->dropper = dropper;
            t->liquidTime = kLiquidTime;
            t->clearObject = clearObject;
            t->clearOnLiquids = liquids;
            t->delayTime1 = 0.5f;
            t->blood = blood;
            t->bloodOnTime = 0.5f;
            t->formalin = formalin;
            t->eyeball = eyeball;
            t->delayTime2 = 0.25f;
            t->bloodFadeOutTime = 0.5f;
            t->levers = levers;
            t->arm = arm;
            tubes[i] = t;
        }
        A = tubes[0]->object();
        B = tubes[1]->object();
        C = tubes[2]->object();
        for (GlassTube* t : tubes) {
            t->glassTubes = {A, B};
            t->answerColors = {"red", "blue"};
        }
    }

    // Fills a tube with layers named as given, top first, each settled in its place.
    void Fill(ObjRef tube, const std::vector<std::string>& topFirst) {
        const int n = int(topFirst.size());
        for (int i = 0; i < n; ++i) {
            ObjRef layer = Obj(topFirst[i], {}, true, tube);
            layer->setLocalPosition({0, 25.0f * (n - i) - 75.5f, 0});
            layer->setLocalScale({28, 25, 1});
        }
    }
    std::vector<std::string> Names(ObjRef tube) const {
        std::vector<std::string> out;
        for (ObjRef c : tube->children()) out.push_back(c->name());
        return out;
    }
    void Select(const char* item) { gm->inventory.inventorySelectString = item; }
    ObjRef Held() const { return dropper->children().empty() ? ObjRef{} : dropper->children().front(); }
};

TEST_F(PuzzlesBGlassTube, LiftTakesTheTopLayerIntoTheDropperAboveTheTube) {
    Fill(A, {"blue", "red", "red"});
    Select(kDropperItem);
    Click(A);
    EXPECT_EQ(Played(5), 1);
    EXPECT_EQ(Names(A), (std::vector<std::string>{"red", "red"}));
    ASSERT_FALSE(Held().isNone());
    EXPECT_EQ(Held()->name(), "blue");
    EXPECT_EQ(Held()->localPosition(), (Vec3{0, -61.5f, 0}));
    EXPECT_EQ(Held()->localScale(), (Vec3{28, 130, 1}));
    EXPECT_TRUE(Active(dropper));
    EXPECT_EQ(dropper->localPosition(), (Vec3{-600, 400, 0}));  // over tube A, its y kept
    EXPECT_EQ(gm->inventory.inventorySelectString, kDropperItem);  // the dropper is not used up

    // the dropper is full: a second tube does not give its layer, it takes the held one
    Fill(B, {"red"});
    Click(B);
    EXPECT_EQ(Names(B), (std::vector<std::string>{"blue", "red"}));
    EXPECT_FALSE(Active(dropper));
    EXPECT_EQ(Played(28), 1);
}

TEST_F(PuzzlesBGlassTube, PutDownGrowsTheLayerFromItsBottomEdgeIntoItsPlace) {
    Fill(A, {"blue"});
    Fill(B, {"red", "red"});
    Select(kDropperItem);
    Click(A);
    gm->inventory.inventorySelectString = std::nullopt;  // a put-down needs no item
    Click(B);
    ASSERT_EQ(B->children().size(), 3u);
    ObjRef layer = B->children().front();
    EXPECT_EQ(layer->name(), "blue");
    // n = 3: the bottom edge stays at 25 n - 88 = -13 while the layer grows to 25 high
    EXPECT_GT(layer->localPosition().y, -13.0f);
    EXPECT_LT(layer->localPosition().y, -0.5f);
    EXPECT_NEAR(layer->localPosition().y - layer->localScale().y / 2, -13.0f, 1e-3);
    EXPECT_FALSE(Active(dropper));
    StepSeconds(kLiquidTime);
    EXPECT_EQ(layer->localPosition(), (Vec3{0, -0.5f, 0}));  // place 3 from the bottom
    EXPECT_EQ(layer->localScale(), (Vec3{28, 25, 1}));
}

TEST_F(PuzzlesBGlassTube, SelectionAndFullTubes) {
    Fill(A, {"red", "red", "red", "red", "red"});
    Fill(B, {"blue"});

    Select("Tweezers");  // another item and an empty dropper: nothing
    Click(B);
    EXPECT_FALSE(Active(dropper));
    EXPECT_EQ(B->children().size(), 1u);
    EXPECT_EQ(Played(5), 0);

    Select(kDropperItem);
    Click(B);
    ASSERT_TRUE(Active(dropper));
    Click(A);  // five layers: the tube refuses, the dropper keeps its layer
    EXPECT_EQ(A->children().size(), 5u);
    EXPECT_TRUE(Active(dropper));
    EXPECT_EQ(Held()->name(), "blue");
    EXPECT_EQ(Played(28), 0);

    Select("Tweezers");  // a full dropper puts down whatever is selected
    Click(B);
    EXPECT_EQ(Names(B), (std::vector<std::string>{"blue"}));
    EXPECT_FALSE(Active(dropper));

    gm->nowPosition = "Elsewhere";  // and only in its view
    Select(kDropperItem);
    Click(B);
    EXPECT_FALSE(Active(dropper));
}

// An empty tube has nothing to lift: the click is ignored without a sound.
TEST_F(PuzzlesBGlassTube, LiftFromAnEmptyTubeTakesNothing) {
    Select(kDropperItem);
    Click(C);
    EXPECT_FALSE(Active(dropper));
    EXPECT_TRUE(dropper->children().empty());
    EXPECT_EQ(Played(5), 0);
    EXPECT_EQ(Played(28), 0);
}

TEST_F(PuzzlesBGlassTube, LiftDuringAPourStopsItButLeavesOtherPoursRunning) {
    for (GlassTube* t : tubes) t->liquidTime = 1;
    Fill(A, {"blue"});
    Fill(B, {"red"});
    Fill(C, {"red"});
    Select(kDropperItem);
    Click(A);
    Click(B);  // the blue layer pours onto B for 1 s
    ObjRef blue = B->children().front();
    Click(C);
    Click(A);  // the red layer of C pours onto the empty A
    ObjRef red = A->children().front();
    Click(B);  // B's pour is half-way: the blue layer is lifted at once
    EXPECT_EQ(Held(), blue);
    EXPECT_EQ(blue->localPosition(), (Vec3{0, -61.5f, 0}));
    EXPECT_FLOAT_EQ(blue->localScale().y, 130);
    StepSeconds(1);
    EXPECT_EQ(blue->localPosition(), (Vec3{0, -61.5f, 0}));  // the stopped pour moves it no more
    EXPECT_FLOAT_EQ(blue->localScale().y, 130);
    EXPECT_EQ(red->localPosition(), (Vec3{0, -50.5f, 0}));  // A's pour went on to its end
    EXPECT_EQ(red->localScale(), (Vec3{28, 25, 1}));
}

TEST_F(PuzzlesBGlassTube, AnswerNamesAreComparedExactly) {
    struct Case {
        const char* odd;  // the name of one layer of A
        bool solved;
    };
    const Case cases[] = {{"red", true}, {"Red", false}, {"red ", false}, {"red (1)", false}, {"", false}};
    for (const Case& c : cases) {
        for (ObjRef t : {A, B})
            for (ObjRef layer : std::vector<ObjRef>(t->children())) w.Destroy(layer);
        Fill(A, {"red", "red", c.odd, "red", "red"});
        Fill(B, {"blue", "blue", "blue", "blue", "blue"});
        EXPECT_EQ(tubes[0]->AnswerHolds(), c.solved) << '"' << c.odd << '"';
    }
    for (ObjRef layer : std::vector<ObjRef>(A->children())) w.Destroy(layer);
    Fill(A, {"red", "red", "red", "red", "red"});
    Fill(C, {"blue", "red"});  // a tube outside glassTubes does not count
    EXPECT_TRUE(tubes[0]->AnswerHolds());
    for (ObjRef layer : std::vector<ObjRef>(B->children())) w.Destroy(layer);
    Fill(B, {"blue", "blue", "blue", "blue"});
    EXPECT_FALSE(tubes[0]->AnswerHolds());  // four layers are not five
}

// Fewer answer colours than tubes is a configuration fault: never solved, never read past.
TEST_F(PuzzlesBGlassTube, FewerAnswerColoursThanTubesNeverSolves) {
    Fill(A, {"red", "red", "red", "red", "red"});
    Fill(B, {"blue", "blue", "blue", "blue", "blue"});
    tubes[0]->answerColors = {"red"};
    EXPECT_FALSE(tubes[0]->AnswerHolds());
    tubes[0]->answerColors = {};
    EXPECT_FALSE(tubes[0]->AnswerHolds());
}

TEST_F(PuzzlesBGlassTube, SolvedFromTheStartDrainsTheLiquidsAndShowsTheEyeball) {
    Fill(A, {"blue", "red", "red", "red", "red"});
    Fill(B, {"blue", "blue", "blue", "blue"});
    Fill(C, {"red", "blue"});
    Give(kDropperItem, 0);
    Select(kDropperItem);

    Click(A);
    Click(B);  // B holds five blue, A four red: not yet
    EXPECT_FALSE(Active(clearObject));
    StepSeconds(kLiquidTime);
    Click(C);
    Click(A);  // the last put-down completes A
    EXPECT_TRUE(Active(clearObject));
    EXPECT_TRUE(Active(levers[1]));
    EXPECT_FALSE(Active(levers[0]));
    EXPECT_TRUE(Active(arm));
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_EQ(Played(29), 1);  // the clear effect
    // its work done, the dropper leaves the inventory and frees its slot
    EXPECT_FALSE(gm->inventory.haveItem[0].has_value());
    EXPECT_FALSE(gm->inventory.inventorySelectString.has_value());
    EXPECT_TRUE(Active(A->children().front()));

    StepSeconds(kLiquidTime);  // the last pour has finished: the liquids replace the layers
    for (ObjRef l : liquids) EXPECT_TRUE(Active(l));
    for (ObjRef t : {A, B})
        for (ObjRef layer : t->children()) EXPECT_FALSE(Active(layer));
    EXPECT_TRUE(Active(C->children().front()));  // the spare tube keeps its layer
    EXPECT_EQ(Played(68), 0);

    StepSeconds(0.5);  // delayTime1: the liquids drain while the blood rises
    EXPECT_EQ(Played(68), 1);
    EXPECT_TRUE(Active(blood));
    EXPECT_LT(blood->localPosition().y, 47.5f + 62);
    StepSeconds(0.5);
    EXPECT_EQ(blood->localPosition(), (Vec3{30, 109.5f, 5}));
    EXPECT_FLOAT_EQ(blood->localScale().y, 125);
    EXPECT_EQ(liquids[0]->localPosition(), (Vec3{-600, -62, 0}));
    EXPECT_FLOAT_EQ(liquids[0]->localScale().y, 1 - 125);
    EXPECT_FALSE(Active(formalin));

    StepSeconds(0.25);  // delayTime2
    for (ObjRef l : liquids) EXPECT_FALSE(Active(l));
    EXPECT_TRUE(Active(formalin));
    EXPECT_TRUE(Active(eyeball));
    EXPECT_FALSE(eyeball->areaEnabled());
    EXPECT_TRUE(AllArrowsHidden());
    StepSeconds(0.25);
    EXPECT_LT(blood->tint().a, 1);

    StepSeconds(0.25);  // the blood has faded
    EXPECT_FALSE(Active(blood));
    EXPECT_TRUE(eyeball->areaEnabled());
    EXPECT_TRUE(BottomArrowOnly());

    // solved: the tubes answer no more
    Click(C);
    EXPECT_FALSE(Active(dropper));
    EXPECT_EQ(C->children().size(), 1u);
    EXPECT_EQ(Played(5), 2);
}

// A continued game: the solved flag is saved, the layers are not; whenever a tube is shown again
// while the puzzle is solved its layers are hidden (the spare tube's too: the answer takes every
// layer), and while it is not, they stay.
TEST_F(PuzzlesBGlassTube, ShownAgainSolvedTheTubesAreEmpty) {
    Fill(A, {"red", "blue"});
    Fill(C, {"blue"});
    for (ObjRef t : {A, C}) t->SetActive(false);
    for (ObjRef t : {A, C}) t->SetActive(true);
    StepSeconds(0.1);
    EXPECT_TRUE(Active(A->children().front())) << "not solved: the layers stay";

    clearObject->SetActive(true);  // as the save finds it
    for (ObjRef t : {A, C}) t->SetActive(false);
    for (ObjRef t : {A, C}) t->SetActive(true);
    StepSeconds(0.1);
    for (ObjRef t : {A, C})
        for (ObjRef layer : t->children()) EXPECT_FALSE(Active(layer)) << t->name() << "/" << layer->name();
}

}  // namespace
}  // namespace gametest
