// The hand in the panorama's mouse hole and pigeon 2 at the cleaning sink, played through the real
// scene: each wishes for its item (the cigar, self bubble 7; the earthworm, 8) until it has it,
// also in a continued game, and refuses another item in words; and a continued game finds the
// hand and the hole as the player left them (drawn out onto the floor, the hole waiting for a
// click on the hand).
#include "real_scene_fixture.h"

#include <nlohmann/json.hpp>

#include "game/persistence/SaveFiles.h"

namespace {

using gametest::RealScene;

const std::string Spot = "/backGround_Restroom/MouseHoleSpot/MouseHand/";
const std::string Hole = "/backGround_Restroom/MouseHole";
const std::string Pigeon = "/backGround_Restroom/Toilet Cubicle 4/Pigeon2";

class MouseHoleAndPigeon : public RealScene {
protected:
    void SetUp() override {
        Load();
        ToPanorama();
        // the mouse has run: the hand waits in the hole
        Obj("/backGround_Restroom/MouseHoleSpot/MouseHand")->SetActive(true);
        Step(1);
    }
    void Run(const std::string& lines) { ASSERT_EQ(PlayLines(lines, "mouse hole"), ""); }
    std::string Line() { return gm().text->text ? gm().text->text->text : ""; }
    // The wish shown in the player's bubble, or -1.
    int Wish() {
        if (!Active("/Main Camera/UI/SelfBubble")) return -1;
        for (size_t n = 0; n < gm().selfBubbleImages.size(); ++n)
            if (gm().selfBubbleImages[n]->activeInHierarchy()) return int(n);
        return -1;
    }
    void Clear() {
        gm().TextDel();
        Obj("/Main Camera/UI/SelfBubble")->SetActive(false);
        Step(1);
    }
    // Clicks with `item` selected ("" for none) and says what came of it: the wish, the line.
    void ClickWith(const std::string& target, const std::string& item) {
        Clear();
        if (!item.empty()) {
            Run("select \"" + item + "\"\n");
        } else if (gm().inventory.inventorySelectString) {
            // a click on the selected slot's frame puts the item down
            engine::Vec2 at = w.WorldToScreen(gm().inventorys_choise[gm().inventory.inventorySelectInt]->position());
            w.input().SetPointer(at, true);
            Step(1);
            w.input().SetPointer(at, false);
            Step(1);
        }
        ASSERT_EQ(gm().inventory.inventorySelectString.value_or(""), item);
        Run("click \"" + target + "\"\nwait 0.3\n");
        Seconds(0.6);  // (a chirp keeps the pigeon from clicks for 0.8 s)
    }
    bool HoleTakesClicks() { return Obj(Hole)->areaEnabled(); }
    engine::Vec3 HandAt() { return Obj(Spot.substr(0, Spot.size() - 1))->localPosition(); }
};

// Each wishes until it has what it wants, refuses another item with "That doesn't go there."
// (text 53) and wishes no more once given, in the continued game as well.
TEST_F(MouseHoleAndPigeon, EachWishesForItsItemUntilGivenAndRefusesAnother) {
    Give("Fig");
    Give("Cigar");
    Give("Earthworm");
    const std::string refusal = gm().textArr[gm().languageNumber].text[53];
    struct Case {
        const char* view;
        std::string target;
        const char* item;  // what it takes
        int wish;
        const char* give;  // lines that give it (its own click with the item, and what follows)
    } cases[] = {
        {"Mouse Hole", Spot + "Hand", "Cigar", 7,
         // the cigar, then the hole again: the hand gives back the photo corner and holds nothing
         "click \"/backGround_Restroom/MouseHole\"\nwait 0.3\nselect Cigar\nclick \"/backGround_Restroom/MouseHoleSpot/MouseHand/Hand\"\nwait 1\n"
         "click \"/backGround_Restroom/MouseHole\"\nwait until on \"/backGround_Restroom/MouseHoleSpot/MouseHand/Hand/PhotoScrap2\" timeout 2\n"
         "wait 0.6\nclick \"/backGround_Restroom/MouseHoleSpot/MouseHand/Hand/PhotoScrap2\"\nexpect has item \"Photo Scrap 2\"\n"
         "click \"/backGround_Restroom/MouseHole\"\nwait 0.5\n"},
        {"Cleaning Sink", Pigeon, "Earthworm", 8,
         "select Earthworm\nclick \"/backGround_Restroom/Toilet Cubicle 4/Pigeon2\"\nwait 1\n"},
    };
    ASSERT_EQ(PlayStep("cubicles/cubicle4-open.step"), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        Run(std::string("go \"") + c.view + "\"\nwait until cover clear\n");
        if (std::string(c.view) == "Mouse Hole") Run("click \"" + Hole + "\"\nwait 0.3\n");  // the hand out of the hole
        ClickWith(c.target, "");
        EXPECT_EQ(Wish(), c.wish) << "nothing selected";
        EXPECT_EQ(Line(), "");
        ClickWith(c.target, "Fig");
        EXPECT_EQ(Wish(), c.wish) << "the Fig selected";
        EXPECT_EQ(Line(), refusal);
        EXPECT_TRUE(Has("Fig")) << "a wrong item is kept";
        EXPECT_TRUE(Has(c.item));
        ClickWith(c.target, "");
        Run(c.give);
        EXPECT_FALSE(Has(c.item)) << "given";
        for (bool continued : {false, true}) {
            SCOPED_TRACE(continued ? "continued" : "played on");
            if (continued) {
                SaveAndContinue();
                Run(std::string("go \"") + c.view + "\"\nwait until cover clear\n");
            }
            Clear();
            ClickWith(c.target, "");
            EXPECT_EQ(Wish(), -1) << "it has had its " << c.item;
        }
        Run("go null\nwait until cover clear\n");
    }
}

// A click on the hole draws the hand out onto the floor and the hole waits for a click on the
// hand; saved so, the continued game is the same, and so after the hand's click (the hole
// answers again, the hand stays out).
TEST_F(MouseHoleAndPigeon, TheHandAndTheHoleAreContinuedAsLeft) {
    Run("go \"Mouse Hole\"\nwait until cover clear\n");
    const engine::Vec3 inHole = HandAt();
    EXPECT_TRUE(HoleTakesClicks());
    Run("click \"" + Hole + "\"\nwait 0.5\n");
    const engine::Vec3 out = HandAt();
    EXPECT_NE(out.x, inHole.x);
    EXPECT_FALSE(HoleTakesClicks());
    for (bool handClicked : {false, true}) {
        SCOPED_TRACE(handClicked ? "after the hand's click" : "the hole waiting");
        if (handClicked) Run("go \"Mouse Hole\"\nwait until cover clear\nclick \"" + Spot + "Hand\"\nwait 1.2\n");
        EXPECT_EQ(HoleTakesClicks(), handClicked);
        Run("go null\nwait until cover clear\n");
        SaveAndContinue();
        EXPECT_EQ(HoleTakesClicks(), handClicked);
        EXPECT_FLOAT_EQ(HandAt().x, out.x);
        EXPECT_FLOAT_EQ(HandAt().y, out.y);
        Run("go \"Mouse Hole\"\nwait until cover clear\n");
        EXPECT_EQ(HoleTakesClicks(), handClicked);
    }
}

// A save made before the hand's "given" mark was kept (objectActive0 ends at 55) in which the
// cigar was given and the photo corner taken: where the save shows the corner (held, laid in the
// pipe room's frame, part of the whole photo), the continued hand wishes for no cigar; a save
// that shows the corner nowhere cannot tell, and the hand wishes again (harmlessly: it takes
// nothing more).
TEST_F(MouseHoleAndPigeon, AnOlderSaveThatShowsThePhotoCornerNeedsNoCigar) {
    Give("Cigar");
    Run("go \"Mouse Hole\"\nwait until cover clear\nclick \"" + Hole + "\"\nwait 0.3\nselect Cigar\nclick \"" + Spot +
        "Hand\"\nwait 1\nclick \"" + Hole + "\"\nwait until on \"" + Spot + "Hand/PhotoScrap2\" timeout 2\nwait 0.6\nclick \"" + Spot +
        "Hand/PhotoScrap2\"\nexpect has item \"Photo Scrap 2\"\ngo null\nwait until cover clear\n");
    ASSERT_TRUE(dm().SaveData(game::kGameSlot));
    std::string text;
    ASSERT_TRUE(engine::ReadAllText(game::SaveFilePath(game::kGameSlot), text));
    const nlohmann::json played = nlohmann::json::parse(text);
    ASSERT_GT(played["objectActive0"].size(), 58u);
    ASSERT_TRUE(played["objectActive0"][58].get<bool>()) << "the cigar was given";
    const std::string picture = "/Main Camera/UI/Inventory/InventoryMove/Photo Scrap 2";
    size_t image = 0;
    while (image < dm().itemImage.size() && dm().itemImage[image]->path() != picture.substr(1)) ++image;
    ASSERT_LT(image, dm().itemImage.size());

    enum Corner { Held, Laid, Whole, Nowhere };
    const struct Case {
        const char* what;
        Corner corner;
        int wish;
    } cases[] = {
        {"the corner held", Held, -1},
        {"the corner laid in the frame", Laid, -1},
        {"the photo made whole", Whole, -1},
        {"the corner nowhere to be seen", Nowhere, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json save = played;
        save["objectActive0"].erase(save["objectActive0"].begin() + 56, save["objectActive0"].end());  // before the marks
        if (c.corner != Held) {  // out of the inventory
            auto& items = save["haveItem"];
            for (size_t slot = 0; slot < items.size(); ++slot) {
                if (items[slot] != "Photo Scrap 2") continue;
                items[slot] = "";
                for (size_t k = slot; k < save["haveItemNames"].size(); k += game::kInventorySlots) save["haveItemNames"][k] = "";
            }
            save["itemImages"][image] = false;
        }
        if (c.corner == Laid) save["objectActive2"][35] = true;  // Piece2 in the frame
        if (c.corner == Whole) save["objectActive2"][38] = true;  // the photo whole
        std::ofstream(game::SaveFilePath(game::kGameSlot), std::ios::trunc) << save.dump();
        ASSERT_TRUE(w.LoadSceneNow("Game"));
        Step(1);
        ASSERT_TRUE(dm().LoadData(game::kGameSlot));
        ToPanorama();
        Seconds(0.5);
        EXPECT_EQ(Has("Photo Scrap 2"), c.corner == Held);
        Run("go \"Mouse Hole\"\nwait until cover clear\nclick \"" + Hole + "\"\nwait 0.5\n");  // the hand out again
        ClickWith(Spot + "Hand", "");
        EXPECT_EQ(Wish(), c.wish);
        Run("go null\nwait until cover clear\n");
    }
}

}  // namespace
