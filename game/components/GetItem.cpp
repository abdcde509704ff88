#include "game/components/GetItem.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void GetItem::Describe(engine::Schema<GetItem>& s) {
    s.summary("On click, puts an item into the inventory, optionally only while a needed item is selected; otherwise refuses with a text, a sound, a thought bubble and objects switched.");
    s.field("useItem", &GetItem::useItem);
    s.field("activeOffGameObject", &GetItem::activeOffGameObject);
    s.field("printItemString", &GetItem::printItemString);
    s.field("needItemString", &GetItem::needItemString);
    s.field("itemName", &GetItem::itemName).Length(kLanguageCount);
    s.field("playSFX", &GetItem::playSFX);
    s.field("sfxNumber", &GetItem::sfxNumber);
    s.field("itemImage", &GetItem::itemImage);
    s.field("onObjects", &GetItem::onObjects);
    s.field("offObjects", &GetItem::offObjects);
    s.field("falseTextNumber", &GetItem::falseTextNumber);
    s.field("falseStringTime", &GetItem::falseStringTime);
    s.field("falseSFXNumber", &GetItem::falseSFXNumber);
    s.field("falseOnObjects", &GetItem::falseOnObjects);
    s.field("falseOffObjects", &GetItem::falseOffObjects);
    s.field("bubbles", &GetItem::bubbles);
    s.field("selfBubble", &GetItem::selfBubble);
    s.field("selfBubbleImageNumber", &GetItem::selfBubbleImageNumber);
}

void GetItem::OnClick() {
    GameManager* gm = Manager();
    if (!gm) return;
    if (!needItemString || needItemString == gm->inventory.inventorySelectString) Give(*gm);
    else Refuse();
}

void GetItem::Give(GameManager& gm) {
    if (itemName.empty()) {
        engine::LogOnce("GetItem on \"" + gameObject().path() + "\": the item has no names and cannot be given");
        return;
    }
    // a full inventory refuses before anything is consumed or hidden
    if (gm.inventory.FirstFreeSlot() == kInventorySlots) {
        sound::SFXPlay(sfx::kInventoryFull);
        ShowText(1, 3);
        return;
    }
    // the pages are tidied once the new item is stored: tidied before, a consumed page-2 item
    // would send the panel back and hide the page-2 arrow though the new item lands on page 2
    if (useItem) gm.useItem(/*tidyPages=*/false);
    if (activeOffGameObject) Deactivate(object());
    if (playSFX) sound::SFXPlay(sfxNumber);
    // into the lowest free slot (the consumed item's, maybe): names, picture, page nudge
    gm.GetItem(itemName, itemImage, false, printItemString);
    if (useItem) gm.TidyInventoryPages();
    ActivateAll(onObjects);
    DeactivateAll(offObjects);
}

void GetItem::Refuse() {
    ShowTextUnlessZero(falseTextNumber, falseStringTime);
    ShowBubble(bubbles, "GetItem on \"" + gameObject().path() + "\"");
    if (selfBubble) ShowSelfBubble(selfBubbleImageNumber);
    sound::SFXPlayUnlessZero(falseSFXNumber);
    ActivateAll(falseOnObjects);
    DeactivateAll(falseOffObjects);
}

PORCELAIN_COMPONENT(GetItem)

}  // namespace game
