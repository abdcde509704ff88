// An item taken in exchange for the selected one: when that was page 2's only item, the new one
// takes its slot on page 2 and the page-2 arrow must lead there.
#include "GameFixture.h"
#include "game/components/GetItem.h"

using namespace engine;

namespace gametest {
namespace {

class InventoryPages : public GameFixture {
protected:
    float PanelX() { return panel->localPosition().x; }
    // Page 1 full, one item on page 2, page 2 shown and its item selected.
    void PageTwoItemSelected() {
        for (int i = 0; i < 6; ++i) Give("Item" + std::to_string(i), i);
        StepSeconds(0.4);
        Click(pageArrows[0]);
        StepSeconds(0.6);
        ASSERT_EQ(PanelX(), 17 - 964);
        Click(slots[5]);
        ASSERT_EQ(gm->inventory.inventorySelectString, "Item5");
    }
    // After the exchange: the new item on page 2, the panel back on page 1, the arrow to page 2.
    void ExpectReachable() {
        StepSeconds(1.5);
        EXPECT_EQ(gm->inventory.haveItem[5], "New");
        EXPECT_EQ(PanelX(), 17);
        EXPECT_TRUE(Active(pageArrows[0]));
        EXPECT_TRUE(pageArrows[0]->areaEnabled());
        Click(pageArrows[0]);
        StepSeconds(0.6);
        EXPECT_EQ(PanelX(), 17 - 964);
    }
};

TEST_F(InventoryPages, AnItemTakenForPageTwosOnlyItemCanBeReached) {
    PageTwoItemSelected();
    auto* giver = Make<game::GetItem>("Trade", {-1500, 0, 0});
    giver->useItem = true;
    giver->needItemString = "Item5";
    giver->itemName = ItemNames("New");
    giver->itemImage = itemPictures[6];
    StepFrames(1);
    Click(giver->object());
    ExpectReachable();
}

TEST_F(InventoryPages, TheManagersOwnExchangeToo) {
    PageTwoItemSelected();
    gm->GetItem(ItemNames("New"), itemPictures[6], true, false);
    ExpectReachable();
}

}  // namespace
}  // namespace gametest
