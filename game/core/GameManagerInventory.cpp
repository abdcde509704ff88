// The game manager's inventory operations: taking, using and removing items, placing their
// pictures, the nudge that points at page 2 and the tidying of the pages afterwards.
#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/Sound.h"
#include "game/core/GameManager.h"

namespace game {

using engine::ObjRef;
using engine::Seq;
using engine::Vec2;

namespace {
constexpr float kPageOneX = 17;
const engine::Vec3 kPanelRest{17, 0, 600};

bool PageTwoEmpty(const Inventory& inv) {
    for (int i = 5; i < kInventorySlots; ++i)
        if (inv.haveItem[i]) return false;
    return true;
}
}  // namespace

Vec2 GameManager::SlotPosition(int place) {
    return {place < 5 ? 0.0f : 964.0f, 1260.0f - 730.0f * float(place % 5)};
}

void GameManager::ItemImageMove(ObjRef itemImage, int place) {
    if (place == kInventorySlots) return;  // not in the inventory: left where it is
    if (place < 0 || place > kInventorySlots) {
        engine::LogOnce("inventory slot " + std::to_string(place) + " does not exist");
        return;
    }
    Vec2 p = SlotPosition(place);
    float z = itemImage->localPosition().z;
    itemImage->setLocalPosition({p.x, p.y, z});
}

void GameManager::GetItem(std::vector<std::string> itemName, ObjRef itemImage, bool useItem,
                          bool printItemString) {
    if (itemName.empty()) {
        engine::LogOnce("an item without names cannot be taken");
        return;
    }
    int place = inventory.FirstFreeSlot();
    if (place == kInventorySlots) {
        // full: refused, nothing else changes (the selected item stays too)
        sound::SFXPlay(sfx::kInventoryFull);
        TextPrintNumber(1, 3);
        return;
    }
    if (useItem) {
        this->useItem(/*tidyPages=*/false);  // tidied below, once the new item is stored
        place = inventory.FirstFreeSlot();
    }
    inventory.haveItem[place] = itemName[0];
    for (size_t i = 0; i < itemName.size() && i < inventory.haveItemNames.size(); ++i)
        inventory.haveItemNames[i][place] = itemName[i];
    if (printItemString) {
        if (languageNumber >= 0 && languageNumber < int(itemName.size()))
            TextPrint(itemName[languageNumber], 3);
        else
            engine::LogOnce("item \"" + itemName[0] + "\" has no name in language " + std::to_string(languageNumber));
    }
    itemImage->SetActive(true);
    ItemImageMove(itemImage, place);
    inventory.itemImages[place] = itemImage;
    inventoryMoveInt = place;  // 5 or more: the nudge starts from the per-frame check
    if (useItem) TidyInventoryPages();
}

void GameManager::TidyInventoryPages() { tidy_ = StartSequence(OffInventoryArrow()); }

void GameManager::useItem(bool tidyPages) {
    const int s = inventory.inventorySelectInt;
    if (!inventory.inventorySelectString || s < 0 || s >= kInventorySlots) {
        // nothing selected: the stale slot number must not empty a slot
        engine::Log("useItem: no item is selected (ignored)");
        return;
    }
    if (s < int(inventorys_choise.size())) inventorys_choise[s]->SetActive(false);
    if (s < int(inventorys.size())) inventorys[s]->SetActive(true);
    inventory.itemImages[s]->SetActive(false);
    inventory.itemImages[s] = {};
    inventory.haveItem[s].reset();
    for (auto& row : inventory.haveItemNames) row[s].reset();
    inventory.inventorySelectString.reset();
    ItemTextPrint(std::nullopt);
    if (tidyPages) TidyInventoryPages();
}

void GameManager::RemoveItem(std::string itemString, ObjRef itemImage) {
    int slot = -1;
    for (int i = 0; i < kInventorySlots; ++i)
        if (inventory.haveItem[i] == itemString) slot = i;  // the highest slot wins
    if (slot < 0) return;
    if (inventory.inventorySelectString == itemString) {
        for (auto& f : inventorys) f->SetActive(true);
        for (auto& f : inventorys_choise) f->SetActive(false);
        inventory.inventorySelectString.reset();
        ItemTextPrint(std::nullopt);
    }
    inventory.haveItem[slot].reset();
    for (auto& row : inventory.haveItemNames) row[slot].reset();
    itemImage->SetActive(false);  // itemImages[slot] keeps its reference until refilled
    tidy_ = StartSequence(OffInventoryArrow());
}

engine::ObjRef GameManager::PageArrow(int i) const {
    if (i < 0 || i >= int(inventoryArrows.size())) {
        engine::LogOnce("inventory arrow " + std::to_string(i) + " is not in inventoryArrows");
        return {};
    }
    return inventoryArrows[i];
}

void GameManager::StopAllForBubble() {
    const bool nudging = IsRunning(nudge_);
    const bool tidying = IsRunning(tidy_);
    StopAllSequences();
    // cut short half way, the nudge would leave the pages out of line for good
    if (nudging) inventoryMove->setLocalPosition(kPanelRest);
    // and a tidy would leave the panel between its pages with the page arrows unclickable
    if (tidying) FinishPageTidy();
}

// Where a page tidy ends: page 1 at rest, both page arrows clickable, the arrow to page 2 shown
// while page 2 holds anything.
void GameManager::FinishPageTidy() {
    inventoryMove->setLocalPosition(kPanelRest);
    for (int i : {0, 1}) PageArrow(i)->setAreaEnabled(true);
    PageArrow(0)->SetActive(!PageTwoEmpty(inventory));
    PageArrow(1)->SetActive(false);
}

Seq GameManager::InventoryMove() {
    if (inventoryMove->localPosition().x != kPageOneX) {
        // page 2 shown or a slide in progress: no nudge
        inventoryMoveInt = 0;
        co_return;
    }
    PageArrow(0)->SetActive(true);
    inventoryMoveInt = 0;
    StartSequence(Move(inventoryMove, -50, 0, 0.15f));
    co_await engine::Wait(0.15f);
    StartSequence(Move(inventoryMove, 50, 0, 0.15f));
    co_await engine::Wait(0.15f);
    inventoryMove->setLocalPosition(kPanelRest);
}

Seq GameManager::OffInventoryArrow() {
    float x = inventoryMove->localPosition().x;
    if (PageTwoEmpty(inventory)) {
        for (int i : {0, 1}) {
            PageArrow(i)->setAreaEnabled(true);
            PageArrow(i)->SetActive(false);
        }
        if (x == kPageOneX) co_return;
        StartSequence(Move_SmoothStep(inventoryMove, kPageOneX - x, 0, 0.75f));
        co_await engine::Wait(0.75f);
        inventoryMove->setLocalPosition(kPanelRest);
        co_return;
    }
    if (x == kPageOneX) co_return;
    for (int i : {0, 1}) {
        PageArrow(i)->setAreaEnabled(false);
        PageArrow(i)->SetActive(false);
    }
    PageArrow(1)->SetActive(true);
    StartSequence(Move_SmoothStep(inventoryMove, kPageOneX - x, 0, 0.75f));
    co_await engine::Wait(0.75f);
    inventoryMove->setLocalPosition(kPanelRest);
    for (int i : {0, 1}) PageArrow(i)->setAreaEnabled(true);
    PageArrow(0)->SetActive(true);
    PageArrow(1)->SetActive(false);
}

Seq GameManager::OffInventoryArrowItemMove() {
    if (!PageTwoEmpty(inventory)) co_return;
    for (int i : {0, 1}) {
        PageArrow(i)->setAreaEnabled(true);
        PageArrow(i)->SetActive(false);
    }
    float x = inventoryMove->localPosition().x;
    if (x == kPageOneX) co_return;
    StartSequence(Move_SmoothStep(inventoryMove, kPageOneX - x, 0, 0.75f));
    co_await engine::Wait(0.75f);
    inventoryMove->setLocalPosition(kPanelRest);
}

}  // namespace game
