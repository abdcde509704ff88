// Cubicles 2, 3 and 4 in the real scene, played by their own walkthrough steps (the items the
// other areas find are given through the game's own API), with a save, a fresh load and a
// continue between steps: every pick-up, puzzle and switch is as the player left it. The glass
// tubes are solved before the head's flush, which must still give the Fly; the tree that went
// down the toilet stays gone.
#include "real_scene_fixture.h"

#include "game/navigation/ScreenArrow_Bottom.h"

namespace {

using gametest::RealScene;

const std::string C2 = "/backGround_Restroom/Toilet Cubicle 2/";
const std::string C3 = "/backGround_Restroom/Toilet Cubicle 3/";
const std::string C4 = "/backGround_Restroom/Toilet Cubicle 4/";
// what the panorama's open bays of cubicles 3 and 4 show of their close-ups
const std::string B3 = "/backGround_Restroom/Cubicle3Open/Inside/CloseUp/";
const std::string B4 = "/backGround_Restroom/Cubicle4Open/Inside/";

class Cubicles : public RealScene {
protected:
    // Play on the panorama's left end with the inventory shown, as the intro leaves it.
    void StartPlay() {
        Load();
        ToPanorama();
    }
    bool On(const std::string& path) { return Obj(path)->activeSelf(); }
    // Walks to a view with `go`, through the views files.
    void Go(const std::string& view) { ASSERT_EQ(PlayLines("go \"" + view + "\"\n", "go", 10), "") << "go " << view; }
    void Play(const char* step) { ASSERT_EQ(PlayStep(std::string("cubicles/") + step + ".step"), "") << step; }
    // Cubicle 3 opened, flushed, its water puzzle solved and the arm given the cheese.
    void ToCubicle3Arm() {
        StartPlay();
        for (const char* item : {"Dropper", "Cheese"}) Give(item);
        Play("cubicle3-open");
        Play("cubicle3-flush");
        Play("water-puzzle");
        Play("cubicle3-arm");
    }
};

TEST_F(Cubicles, ThreeAndFourPlayedWithSavesBetweenAndContinuedAsLeft) {
    StartPlay();
    // six items: the earthworm lands on the inventory's second page
    for (const char* item : {"Dropper", "Box Cutter", "Cheese", "Faucet Handle", "Lighter", "Earthworm"}) Give(item);

    Play("cubicle3-open");
    Play("water-puzzle");  // before the flush: the arm waits hidden, the head lever stays
    EXPECT_TRUE(On(C3 + "Levers/HeadLever"));
    EXPECT_TRUE(On(C3 + "AfterFlush/Arm"));
    EXPECT_FALSE(Active(C3 + "AfterFlush/Arm")) << "the arm shows only once the head has gone";
    SaveAndContinue();
    // the panorama's open bay shows what the close-up holds, in the continued game too
    EXPECT_TRUE(Active(B3 + "Head"));
    EXPECT_FALSE(Active(B3 + "Arm"));
    Go("Water Puzzle");
    EXPECT_FALSE(Obj(C3 + "WaterPuzzle/Tube1/red")->activeSelf()) << "solved tubes are shown empty";
    Play("cubicle3-flush");
    EXPECT_TRUE(Has("Fly"));
    EXPECT_TRUE(Active(C3 + "AfterFlush/Arm"));
    EXPECT_TRUE(On(C3 + "Levers/AfterHead/Lever46"));
    EXPECT_FALSE(On(C3 + "Levers/AfterHead/PlainLever"));
    Play("cubicle3-bag");
    Play("cubicle3-arm");
    SaveAndContinue();
    EXPECT_FALSE(Active(B3 + "Head"));
    EXPECT_TRUE(Active(B3 + "Tree"));
    EXPECT_TRUE(Active(B3 + "Tree/Fig"));
    Play("tree-fig");
    EXPECT_TRUE(Has("Fig"));

    Play("cubicle4-open");
    Play("pigeon-stencil");  // the earthworm is picked from the second page
    SaveAndContinue();
    Play("cleaning-sink-water");
    Play("pigeon-cigar");
    Play("octopus");
    SaveAndContinue();
    // the arm's suckers as the player left them, in the stencil's answer (not all closed)
    Go("Toilet Cubicle 4");
    const char* looks[6] = {"Open", "Closed", "Tooth", "Open", "Closed", "Tooth"};
    for (int i = 0; i < 6; ++i)
        for (const char* look : {"Closed", "Open", "Tooth"})
            EXPECT_EQ(On(C4 + "AfterWater/Sucker" + std::to_string(i + 1) + "/" + look), std::string(look) == looks[i])
                << "sucker " << i + 1 << " " << look;

    EXPECT_FALSE(On(C3 + "HeadHolder/Head"));
    EXPECT_FALSE(On(C3 + "Levers/HeadLever"));
    EXPECT_TRUE(On(C3 + "BagReceipt"));
    EXPECT_FALSE(On(C3 + "Bag"));
    EXPECT_TRUE(On(C3 + "WaterPuzzle/Jar/Formalin"));
    EXPECT_FALSE(On(C3 + "WaterPuzzle/Jar/Pickled Eyeball"));
    EXPECT_FALSE(On(C3 + "AfterFlush/Arm"));
    EXPECT_TRUE(On(C3 + "Tree"));
    EXPECT_FALSE(On(C3 + "Tree/Parts/Fig"));
    EXPECT_TRUE(On(C4 + "AfterWater/SinkDrained"));
    EXPECT_FALSE(On(C4 + "AfterWater/SinkWater"));
    EXPECT_TRUE(On(C4 + "Pigeon1/Spitting"));
    EXPECT_FALSE(On(C4 + "Pigeon1/Cigar"));
    EXPECT_TRUE(On(C4 + "Pigeon2/Landed"));
    EXPECT_TRUE(Active("/backGround_Restroom/GrilleBent"));
    EXPECT_FALSE(Active("/backGround_Restroom/GrilleWhole"));
    EXPECT_FALSE(Active("/backGround_Restroom/PigeonFlight/Pigeon"));
    EXPECT_FALSE(Active("/backGround_Restroom/PigeonSilhouette"));
    // and the bays as the close-ups hold them
    EXPECT_TRUE(Active(B3 + "Tree"));
    EXPECT_FALSE(Active(B3 + "Tree/Fig"));
    EXPECT_FALSE(Active(B3 + "Arm"));
    for (const char* shown : {"Calm", "Over", "Pigeon1/Spitting", "Pigeon2/Landed"}) EXPECT_TRUE(Active(B4 + shown)) << shown;
    for (const char* hidden : {"Wary", "FaucetBare", "Pigeon1/Closed", "Pigeon2/Waiting"}) EXPECT_FALSE(Active(B4 + hidden)) << hidden;
    for (const char* item : {"Fly", "Pickled Eyeball", "Cigar", "Fig", "Box Cutter", "Lighter"})
        EXPECT_TRUE(Has(item)) << item;
    // the dropper left the pockets when the tubes were solved
    for (const char* item : {"Cheese", "Faucet Handle", "Earthworm", "Dropper"}) EXPECT_FALSE(Has(item)) << item;
}

// The light switch of cubicle 3 and the tree that goes down the toilet (once the seed and the fig
// are gone) hold across a continue: the tree only shrank into the bowl, and it does not come back.
TEST_F(Cubicles, TheTreeThatWentDownAndTheLightStayAsLeft) {
    ToCubicle3Arm();
    Play("tree-fig");
    // the seed of the maze gone as well: the way back from the tree takes it down the toilet
    auto* bottom = Obj("/Main Camera/UI/ArrowBottom")->GetComponent<game::ScreenArrow_Bottom>();
    ASSERT_NE(bottom, nullptr);
    bottom->restroomObjects[43]->SetActive(false);
    Click("/Main Camera/UI/ArrowBottom");
    Seconds(6);
    EXPECT_FALSE(On(C3 + "Tree/Parts"));
    EXPECT_TRUE(On(C3 + "EmptyToilet"));
    Click(C3 + "SwitchOn");
    Seconds(0.2);
    EXPECT_TRUE(On(C3 + "LightsOff"));
    SaveAndContinue();

    EXPECT_TRUE(On(C3 + "Tree"));
    EXPECT_FALSE(On(C3 + "Tree/Parts")) << "the tree that went down the toilet stays gone";
    EXPECT_TRUE(On(C3 + "EmptyToilet"));
    EXPECT_FALSE(On(C3 + "Levers/AfterHead/Lever46"));
    EXPECT_TRUE(On(C3 + "LightsOff"));
    EXPECT_FALSE(On(C3 + "SwitchOn"));
}

TEST_F(Cubicles, TwoPlayedWithSavesBetweenAndContinuedAsLeft) {
    StartPlay();
    Give("Plunger");
    Play("cubicle2-open");
    Play("cubicle2-clock");
    Play("cubicle2-paper");
    SaveAndContinue();
    EXPECT_TRUE(On(C2 + "ClockOpen"));
    // the paper lies smoothed, and only so: the crumpled one is not back over it
    Go("Toilet Cubicle 2 Waste Basket");
    EXPECT_TRUE(Obj(C2 + "PaperSmooth")->activeInHierarchy());
    EXPECT_FALSE(On(C2 + "PaperCrumpled"));
    // the lid lies on the floor where it was set down, not back over the paper, and the
    // panorama's open bay shows the basket without it
    EXPECT_FALSE(On(C2 + "Lid"));
    EXPECT_TRUE(On(C2 + "LidOnFloor"));
    EXPECT_FALSE(On("/backGround_Restroom/Cubicle2Open/Bay/BasketLid"));
    Play("cubicle2-shelf");
    SaveAndContinue();
    Go("Toilet Cubicle 2");
    // solved: the books stand in order (their places are not saved) and the shelf answers no more
    for (int i = 0; i < 12; ++i)
        EXPECT_FLOAT_EQ(Obj(C2 + "Shelf/Book" + std::to_string(i))->localPosition().x, 46.0f * i) << i;
    EXPECT_FALSE(On(C2 + "Shelf/Book12"));
    Play("cubicle2-book");
    Play("cubicle2-plunger");
    SaveAndContinue();

    EXPECT_TRUE(On(C2 + "ClockOpen"));
    EXPECT_FALSE(On(C2 + "ClockClosed"));
    EXPECT_TRUE(On(C2 + "BookLying"));
    EXPECT_FALSE(On(C2 + "Shelf/BookOut"));
    EXPECT_TRUE(On(C2 + "BookOverlay/Page5/Hollow"));
    EXPECT_FALSE(On(C2 + "BookOverlay/Page5/Panel"));
    EXPECT_FALSE(On(C2 + "BookOverlay/Page5/Hollow/Photo Scrap 3"));
    EXPECT_TRUE(On(C2 + "Levers/Plain"));
    EXPECT_FALSE(On(C2 + "Levers/Clogged"));
    EXPECT_TRUE(On(C2 + "Plunger"));
    EXPECT_FALSE(On(C2 + "Cheese"));
    for (const char* item : {"Cheese", "Photo Scrap 3"}) EXPECT_TRUE(Has(item)) << item;
    EXPECT_FALSE(Has("Plunger"));
}

}  // namespace

// Cubicle 4's doorway looks into cubicle 3's open bay: it shows the head asleep in the bowl, the
// bowl without it once the flush has taken it, then the tree with its fig, seen straight after
// each change and in a continued game.
TEST_F(Cubicles, CubicleThreeSeenFromFourAsPlayLeftIt) {
    StartPlay();
    for (const char* item : {"Dropper", "Cheese"}) Give(item);
    Play("cubicle3-open");
    Play("cubicle4-open");
    Go("Toilet Cubicle 4");
    EXPECT_TRUE(Active(B3 + "Head"));
    Play("cubicle3-flush");
    Go("Toilet Cubicle 4");
    EXPECT_FALSE(Active(B3 + "Head"));
    EXPECT_TRUE(Active("/backGround_Restroom/Cubicle3Open/Bay"));
    SaveAndContinue();
    Go("Toilet Cubicle 4");
    EXPECT_FALSE(Active(B3 + "Head")) << "continued";
    Play("water-puzzle");
    Play("cubicle3-arm");
    Go("Toilet Cubicle 4");
    EXPECT_TRUE(Active(B3 + "Tree/Fig"));
    EXPECT_FALSE(Active(B3 + "Arm"));
    SaveAndContinue();
    Go("Toilet Cubicle 4");
    EXPECT_TRUE(Active(B3 + "Tree/Fig")) << "continued";
    EXPECT_FALSE(Active(B3 + "Head")) << "continued";
}

// The deep zooms into cubicle 3 see its close-up and the props they look at through the copies
// drawn for them (lines four times thinner at the tree, three at the glass tubes); back in the
// cubicle's view, the close-up's own pictures.
TEST_F(Cubicles, DeepZoomsIntoCubicleThreeShowTheirOwnPictures) {
    ToCubicle3Arm();
    auto picture = [&](const std::string& path) { return Obj(path)->sprite->picture; };
    // a thing of the view and what it is seen through there
    struct Case { const char* view; const char* closeUp; const char* thing; const char* picture; };
    for (const Case& k : {Case{"Toilet Cubicle 3 Tree", "restroom/cubicle3_closeup_near4", "Tree/Parts", "props/tree3_near4"},
                          Case{"Toilet Cubicle 3", "restroom/cubicle3_closeup", "Tree/Parts", "props/tree3"},
                          Case{"Water Puzzle", "restroom/cubicle3_closeup_near3", "BowlFront", "props/bowl_front_near3"},
                          Case{"Toilet Cubicle 3", "restroom/cubicle3_closeup", "BowlFront", "props/bowl_front"}}) {
        Go(k.view);
        Seconds(1);
        EXPECT_EQ(picture("/backGround_Restroom/Toilet Cubicle 3"), k.closeUp) << k.view;
        EXPECT_EQ(picture(C3 + k.thing), k.picture) << k.view;
    }
    Go("Toilet Cubicle 3 Tree");
    Seconds(1);
    EXPECT_EQ(picture(C3 + "Tree/Parts/Wound/Closed"), "props/wound_closed_near4") << "the wound, at 0.8 of the tree, with it";
    EXPECT_EQ(picture(C3 + "BowlFront"), "props/bowl_front_near4");
}
