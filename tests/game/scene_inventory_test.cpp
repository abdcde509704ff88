// The inventory panel of the real scene shows one page at a time: the page slid aside is not
// drawn over the room, and its slots take no click there.
#include "real_scene_fixture.h"

namespace gametest {
namespace {

class InventoryClip : public RealScene {};

TEST_F(InventoryClip, ThePageSlidAsideTakesNoClickOverTheRoom) {
    Load();
    Obj("/Main Camera/UI/Inventory")->SetActive(true);
    const char* items[] = {"Toilet Paper", "Tweezers", "Earthworm", "Ring", "Beetle", "Lighter"};
    for (const char* item : items)
        gm().GetItem(std::vector<std::string>(15, item), Obj(std::string("/Main Camera/UI/Inventory/InventoryMove/") + item),
                     false, false);
    Seconds(1);
    const std::string slots = "/Main Camera/UI/Inventory/InventoryMove/Slot";
    engine::ObjRef page1 = Obj(slots + "0"), page2 = Obj(slots + "5");
    const float window = page1->position().x;  // where a page shows
    Click("/Main Camera/UI/PageNext");
    Seconds(1);
    ASSERT_NEAR(page2->position().x, window, 1) << "page 2 shows";
    ASSERT_LT(page1->position().x, window - 300) << "page 1 stands left of the panel, over the room";
    EXPECT_FALSE(w.HitTest(page1->position().xy()) == page1) << "a slot of the hidden page took the click";
    EXPECT_TRUE(w.HitTest(page2->position().xy()) == page2);
    // back on page 1, the other way round
    Click("/Main Camera/UI/PagePrevious");
    Seconds(1);
    EXPECT_TRUE(w.HitTest(page1->position().xy()) == page1);
    EXPECT_FALSE(w.HitTest(page2->position().xy()) == page2);
}

}  // namespace
}  // namespace gametest
