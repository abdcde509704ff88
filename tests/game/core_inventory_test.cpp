// The inventory: taking, selecting, moving, using and removing items, the page nudge and the
// return to page 1, through the game manager and through clicks on the slot frames.
#include "GameFixture.h"

using namespace engine;

namespace gametest {
namespace {

class InventoryTest : public GameFixture {
protected:
    game::Inventory& inv() { return gm->inventory; }
    float PanelX() { return panel->localPosition().x; }
    // Shows page 2 as the page arrow does.
    void ShowPageTwo() {
        Click(pageArrows[0]);
        StepSeconds(0.6);
        ASSERT_EQ(PanelX(), 17 - 964);
    }
    bool Played(const std::string& clip) {
        for (auto& c : w.soundsPlayed())
            if (c == clip) return true;
        return false;
    }
};

TEST_F(InventoryTest, GetItemFillsTheFirstFreeSlotWithEveryLanguagesName) {
    gm->languageNumber = 4;
    gm->GetItem(ItemNames("Key"), itemPictures[0], false, true);
    EXPECT_EQ(inv().haveItem[0], "Key");
    for (int l = 0; l < 15; ++l) EXPECT_EQ(inv().haveItemNames[l][0], ItemNames("Key")[l]);
    EXPECT_EQ(Line(text), "Key@4");
    EXPECT_TRUE(Active(itemPictures[0]));
    EXPECT_EQ(itemPictures[0]->localPosition(), (Vec3{0, 1260, -1}));  // z is the picture's own
    EXPECT_EQ(inv().itemImages[0], itemPictures[0]);

    Give("Cup", 1);
    Give("Map", 2);
    EXPECT_EQ(itemPictures[2]->localPosition(), (Vec3{0, -200, -1}));
    EXPECT_EQ(Line(text), "Key@4");  // printItemString false prints nothing
}

TEST_F(InventoryTest, SlotPositions) {
    const float y[5] = {1260, 530, -200, -930, -1660};
    for (int s = 0; s < 10; ++s) {
        engine::Vec2 p = game::GameManager::SlotPosition(s);
        EXPECT_EQ(p.x, s < 5 ? 0 : 964);
        EXPECT_EQ(p.y, y[s % 5]);
    }
    itemPictures[0]->setLocalPosition({5, 6, 7});
    gm->ItemImageMove(itemPictures[0], 10);
    EXPECT_EQ(itemPictures[0]->localPosition(), (Vec3{5, 6, 7}));
}

TEST_F(InventoryTest, FullInventoryRefusesAndKeepsTheSelection) {
    for (int i = 0; i < 10; ++i) Give("Item" + std::to_string(i), i);
    Click(slots[4]);
    ASSERT_EQ(inv().inventorySelectString, "Item4");
    gm->languageNumber = 2;
    gm->GetItem(ItemNames("Extra"), itemPictures[10], true, true);
    EXPECT_TRUE(Played("sfx/02"));
    EXPECT_EQ(Line(text), TextOf(2, 1));
    EXPECT_EQ(inv().inventorySelectString, "Item4");
    EXPECT_EQ(inv().haveItem[4], "Item4");
    EXPECT_FALSE(Active(itemPictures[10]));
    StepSeconds(3);
    EXPECT_EQ(Line(text), "");
}

TEST_F(InventoryTest, UsingTheSelectedItemFreesItsSlotForTheNewOne) {
    for (int i = 0; i < 9; ++i) Give("Item" + std::to_string(i), i);
    Click(slots[3]);
    gm->GetItem(ItemNames("New"), itemPictures[9], true, false);
    EXPECT_EQ(inv().haveItem[3], "New");
    EXPECT_EQ(inv().itemImages[3], itemPictures[9]);
    EXPECT_FALSE(Active(itemPictures[3]));
    EXPECT_FALSE(inv().haveItem[9]);
    EXPECT_FALSE(inv().inventorySelectString);
    EXPECT_TRUE(Active(slots[3]));
    EXPECT_FALSE(Active(slotsChoise[3]));
}

TEST_F(InventoryTest, AnEmptiedSlotIsRefilledFirst) {
    for (int i = 0; i < 6; ++i) Give("Item" + std::to_string(i), i);
    Click(slots[2]);
    EXPECT_EQ(Line(itemText), "Item2");
    gm->useItem();
    EXPECT_FALSE(inv().haveItem[2]);
    for (int l = 0; l < 15; ++l) EXPECT_FALSE(inv().haveItemNames[l][2]);
    EXPECT_FALSE(inv().itemImages[2].get());
    EXPECT_FALSE(Active(itemPictures[2]));
    EXPECT_EQ(Line(itemText), "");
    Give("Next", 6);
    EXPECT_EQ(inv().haveItem[2], "Next");
    EXPECT_FALSE(inv().haveItem[6]);
}

TEST_F(InventoryTest, UseItemWithNothingSelectedDoesNothing) {
    Give("Key", 0);
    gm->useItem();  // nothing was ever selected (slot 10)
    EXPECT_EQ(inv().haveItem[0], "Key");
    EXPECT_TRUE(Logged("useItem: no item is selected (ignored)"));
    // selected, then deselected: the remembered slot number must not empty the slot
    Click(slots[0]);
    Click(slotsChoise[0]);
    ASSERT_FALSE(inv().inventorySelectString);
    ASSERT_EQ(inv().inventorySelectInt, 0);
    gm->useItem();
    EXPECT_EQ(inv().haveItem[0], "Key");
    EXPECT_TRUE(Active(itemPictures[0]));
}

TEST_F(InventoryTest, SelectDeselectAndMoveTheSelection) {
    Give("Key", 0);
    Give("Cup", 1);
    Click(slots[1]);
    EXPECT_EQ(inv().inventorySelectString, "Cup");
    EXPECT_EQ(inv().inventorySelectInt, 1);
    EXPECT_FALSE(Active(slots[1]));
    EXPECT_TRUE(Active(slotsChoise[1]));
    Click(slots[0]);  // another filled slot: the selection moves
    EXPECT_EQ(inv().inventorySelectString, "Key");
    EXPECT_TRUE(Active(slots[1]));
    EXPECT_FALSE(Active(slotsChoise[1]));
    EXPECT_TRUE(Active(slotsChoise[0]));
    EXPECT_EQ(Line(itemText), "Key");
    Click(slotsChoise[0]);  // deselect
    EXPECT_FALSE(inv().inventorySelectString);
    EXPECT_TRUE(Active(slots[0]));
    EXPECT_FALSE(Active(slotsChoise[0]));
    EXPECT_EQ(Line(itemText), "");
    EXPECT_TRUE(w.soundsPlayed().empty());  // selecting plays no sound
}

TEST_F(InventoryTest, ClickingAnEmptySlotWithNothingSelectedOnlyLogs) {
    Click(slots[5]);
    EXPECT_TRUE(Logged("빈 인벤토리는 선택할 수 없습니다."));
    EXPECT_TRUE(Active(slots[5]));
    EXPECT_FALSE(Active(slotsChoise[5]));
    EXPECT_EQ(inv().inventorySelectInt, 10);
}

TEST_F(InventoryTest, SelectedNameFollowsTheLanguage) {
    for (int i = 0; i < 5; ++i) Give("Item" + std::to_string(i), i);
    gm->languageNumber = 7;
    Click(slots[4]);
    EXPECT_EQ(Line(itemText), "Item4@7");
    Click(slotsChoise[4]);
    gm->languageNumber = 11;
    Click(slots[4]);
    EXPECT_EQ(Line(itemText), "Item4@11");
}

TEST_F(InventoryTest, ItemOnPageTwoNudgesThePanelOnce) {
    for (int i = 0; i < 7; ++i) Give("Item" + std::to_string(i), i);
    EXPECT_FALSE(Active(pageArrows[0]));
    Give("Item7", 7);
    EXPECT_EQ(gm->inventoryMoveInt, 7);
    StepFrames(1);  // the per-frame check starts the nudge
    EXPECT_EQ(gm->inventoryMoveInt, 0);
    EXPECT_TRUE(Active(pageArrows[0]));
    float least = PanelX();
    const double t0 = w.time();
    while (w.time() < t0 + 0.3 + 2 * kDt) {
        StepFrames(1);
        least = std::min(least, PanelX());
    }
    EXPECT_NEAR(least, 17 - 50, 1);
    EXPECT_EQ(panel->localPosition(), (Vec3{17, 0, 600}));
    // while page 2 shows there is no nudge
    ShowPageTwo();
    Give("Item8", 8);
    StepFrames(1);
    EXPECT_EQ(gm->inventoryMoveInt, 0);
    StepSeconds(0.4);
    EXPECT_EQ(PanelX(), 17 - 964);
}

// Page Down and Page Up (a gamepad's shoulders) work the page arrows that are shown; a key for
// the arrow that is not shown does nothing.
TEST_F(InventoryTest, PageKeysFlipThePagesLikeTheArrows) {
    for (int i = 0; i < 6; ++i) Give("Item" + std::to_string(i), i);
    StepSeconds(0.4);
    auto tap = [&](Key k) {
        w.input().SetKey(k, true);
        StepFrames(1);
        w.input().SetKey(k, false);
        StepFrames(1);
    };
    tap(Key::PageUp);
    StepSeconds(0.6);
    EXPECT_EQ(PanelX(), 17) << "no page before the first";
    tap(Key::PageDown);
    StepSeconds(0.6);
    EXPECT_EQ(PanelX(), 17 - 964);
    EXPECT_TRUE(Active(pageArrows[1]));
    tap(Key::PageDown);
    StepSeconds(0.6);
    EXPECT_EQ(PanelX(), 17 - 964) << "no page after the second";
    tap(Key::PageUp);
    StepSeconds(0.6);
    EXPECT_EQ(PanelX(), 17);
}

TEST_F(InventoryTest, PageArrowsSlideAndHandOver) {
    for (int i = 0; i < 6; ++i) Give("Item" + std::to_string(i), i);
    StepSeconds(0.4);
    Click(pageArrows[0]);
    EXPECT_FALSE(pageArrows[0]->areaEnabled());
    StepSeconds(0.5);
    EXPECT_EQ(PanelX(), 17 - 964);
    EXPECT_FALSE(Active(pageArrows[0]));
    EXPECT_TRUE(pageArrows[0]->areaEnabled());
    EXPECT_TRUE(Active(pageArrows[1]));
    Click(pageArrows[1]);
    StepSeconds(0.5);
    EXPECT_EQ(PanelX(), 17);
    EXPECT_TRUE(Active(pageArrows[0]));
    EXPECT_FALSE(Active(pageArrows[1]));
}

TEST_F(InventoryTest, UsingTheLastPageTwoItemReturnsToPageOne) {
    for (int i = 0; i < 6; ++i) Give("Item" + std::to_string(i), i);
    StepSeconds(0.4);
    ShowPageTwo();
    Click(slots[5]);
    gm->useItem();
    EXPECT_FALSE(Active(pageArrows[0]));
    EXPECT_FALSE(Active(pageArrows[1]));
    StepSeconds(0.75 - kDt);
    EXPECT_GT(PanelX(), 17 - 964);
    StepFrames(1);
    EXPECT_EQ(panel->localPosition(), (Vec3{17, 0, 600}));
}

TEST_F(InventoryTest, LeavingItemReturnsToPageOneAndKeepsThePageTwoArrow) {
    for (int i = 0; i < 7; ++i) Give("Item" + std::to_string(i), i);
    StepSeconds(0.4);
    ShowPageTwo();
    gm->RemoveItem("Item0", itemPictures[0]);
    EXPECT_FALSE(Active(pageArrows[0]));
    EXPECT_TRUE(Active(pageArrows[1]));
    EXPECT_FALSE(pageArrows[1]->areaEnabled());
    StepSeconds(0.8);
    EXPECT_EQ(PanelX(), 17);
    EXPECT_TRUE(Active(pageArrows[0]));
    EXPECT_TRUE(pageArrows[0]->areaEnabled());
    EXPECT_FALSE(Active(pageArrows[1]));
}

TEST_F(InventoryTest, MovingTheLastPageTwoItemKeepsItsNames) {
    Give("Item0", 0);
    for (int i = 1; i < 6; ++i) Give("Item" + std::to_string(i), i);
    for (int i = 1; i < 5; ++i) {
        Click(slots[i]);
        gm->useItem();
    }
    StepSeconds(0.8);
    ShowPageTwo();
    Click(slots[5]);
    Click(slots[1]);  // the empty slot: the selected item moves there
    EXPECT_TRUE(Played("sfx/01"));
    EXPECT_EQ(inv().haveItem[1], "Item5");
    EXPECT_FALSE(inv().haveItem[5]);
    for (int l = 0; l < 15; ++l) {
        EXPECT_EQ(inv().haveItemNames[l][1], ItemNames("Item5")[l]);
        EXPECT_FALSE(inv().haveItemNames[l][5]);
    }
    EXPECT_EQ(inv().itemImages[1], itemPictures[5]);
    EXPECT_FALSE(inv().itemImages[5].get());
    EXPECT_EQ(itemPictures[5]->localPosition(), (Vec3{0, 530, -1}));
    EXPECT_FALSE(inv().inventorySelectString);
    EXPECT_TRUE(Active(slots[5]));
    EXPECT_FALSE(Active(slotsChoise[5]));
    EXPECT_FALSE(Active(pageArrows[0]));
    EXPECT_FALSE(Active(pageArrows[1]));
    StepSeconds(0.8);
    EXPECT_EQ(PanelX(), 17);
    gm->languageNumber = 9;
    Click(slots[1]);
    EXPECT_EQ(Line(itemText), "Item5@9");
}

TEST_F(InventoryTest, RemoveItem) {
    Give("Key", 0);
    Give("Key", 1);
    Give("Cup", 2);
    Click(slots[1]);
    gm->RemoveItem("Key", itemPictures[1]);
    EXPECT_EQ(inv().haveItem[0], "Key");  // the highest slot of the two
    EXPECT_FALSE(inv().haveItem[1]);
    EXPECT_FALSE(inv().inventorySelectString);
    EXPECT_EQ(Line(itemText), "");
    for (int j = 0; j < 10; ++j) {
        EXPECT_TRUE(Active(slots[j]));
        EXPECT_FALSE(Active(slotsChoise[j]));
    }
    EXPECT_FALSE(Active(itemPictures[1]));
    EXPECT_EQ(inv().itemImages[1], itemPictures[1]);  // kept until the slot is filled again

    Click(slots[2]);
    gm->RemoveItem("Key", itemPictures[0]);  // not the selected one: the selection stays
    EXPECT_EQ(inv().inventorySelectString, "Cup");
    gm->RemoveItem("Nothing", itemPictures[2]);
    EXPECT_EQ(inv().haveItem[2], "Cup");
    EXPECT_TRUE(Active(itemPictures[2]));
}

// A bubble of the character stops every sequence of the game manager; the page nudge of a
// sixth item is one of them. Cut short, it must still leave the panel at rest on page 1, or the
// pages never line up again (the next nudge refuses, a page turn lands between the pages).
TEST_F(InventoryTest, ABubbleDuringThePageNudgeLeavesThePanelAtRest) {
    for (int i = 0; i < 6; ++i) Give("Thing" + std::to_string(i), i);
    StepFrames(4);  // the nudge is under way
    ASSERT_NE(panel->localPosition().x, 17.0f);
    gm->SelfThoughtSpeechBubble(0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(panel->localPosition().x, 17.0f);
}

// A bubble during the page tidy after an item went from page 2 (the panel sliding home) must not
// leave the panel between its pages with both page arrows unclickable: the tidy's end state.
TEST_F(InventoryTest, ABubbleDuringThePageTidyLeavesThePagesUsable) {
    for (int i = 0; i < 7; ++i) Give("Thing" + std::to_string(i), i);
    StepSeconds(0.6);
    ShowPageTwo();
    gm->RemoveItem("Thing5", itemPictures[5]);  // page 2 keeps Thing6: the tidy slides page 1 back
    StepFrames(6);
    ASSERT_NE(PanelX(), 17.0f) << "the tidy is under way";
    ASSERT_NE(PanelX(), 17.0f - 964);
    gm->SelfThoughtSpeechBubble(0);
    StepSeconds(1);
    EXPECT_FLOAT_EQ(PanelX(), 17.0f);
    EXPECT_TRUE(Active(pageArrows[0])) << "page 2 still holds an item";
    EXPECT_TRUE(pageArrows[0]->areaEnabled());
    EXPECT_FALSE(Active(pageArrows[1]));
    EXPECT_TRUE(pageArrows[1]->areaEnabled());
}

}  // namespace
}  // namespace gametest
