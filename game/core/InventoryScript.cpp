/*
 * Handles a click on an inventory slot frame by changing the game manager's inventory record and
 * switching the slot's two frames to match. A selected-look frame only deselects. A normal-look
 * frame moves the selected item into its slot if that is empty, and otherwise selects the item it
 * holds. Frames and record have to change together, since the next click decides from the record.
 */
#include "game/core/InventoryScript.h"

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

namespace {
engine::ObjRef At(const std::vector<engine::ObjRef>& v, int i) {
    if (i < 0 || i >= int(v.size())) {
        engine::LogOnce("inventory slot frame " + std::to_string(i) + " is missing");
        return {};
    }
    return v[i];
}
}  // namespace

void InventoryScript::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm) return;
    Inventory& I = gm->inventory;
    const int sel = I.inventorySelectInt;
    if (number < 0 || number >= kInventorySlots) {
        engine::LogOnce("inventory slot " + std::to_string(number) + " does not exist");
        return;
    }

    if (choise) {
        // the selected-look frame: a click deselects
        if (sel != number) return;
        // inventorySelectInt keeps its number; only the reset name marks that nothing is selected.
        gameObject().SetActive(false);
        At(inventorys, number)->SetActive(true);
        I.inventorySelectString.reset();
        gm->ItemTextPrint(std::nullopt);
        return;
    }

    // The name has to be tested too, because the slot number outlives a deselect.
    const bool selected = I.inventorySelectString.has_value() && sel >= 0 && sel < kInventorySlots;
    const bool filled = I.haveItem[number].has_value();
    if (selected && !filled) {
        // move the selected item into this empty slot
        At(inventorys_choise, sel)->SetActive(false);
        At(inventorys, sel)->SetActive(true);
        I.inventorySelectString.reset();
        gm->ItemTextPrint(std::nullopt);
        sound::SFXPlay(sfx::kTock);
        // Copy before reset: the record must hold the item in one slot only, with its names in
        // every language row following it.
        I.haveItem[number] = I.haveItem[sel];
        I.haveItem[sel].reset();
        for (auto& row : I.haveItemNames) {
            row[number] = row[sel];
            row[sel].reset();
        }
        I.itemImages[number] = I.itemImages[sel];
        I.itemImages[sel] = {};
        gm->ItemImageMove(I.itemImages[number], number);
        // Started after the record has changed, since it checks whether page 2 is empty: moving
        // the last item from slot 5 to slot 2 brings the panel back to page 1.
        StartSequence(gm->OffInventoryArrowItemMove());
        return;
    }
    if (selected) {
        // another filled slot: the selection moves here
        At(inventorys_choise, sel)->SetActive(false);
        At(inventorys, sel)->SetActive(true);
        At(inventorys, number)->SetActive(false);
        At(inventorys_choise, number)->SetActive(true);
    } else {
        if (!filled) {
            engine::Log("빈 인벤토리는 선택할 수 없습니다.");
            return;
        }
        At(inventorys, number)->SetActive(false);
        At(inventorys_choise, number)->SetActive(true);
    }
    I.inventorySelectInt = number;
    I.inventorySelectString = I.haveItem[number];
    const int lang = gm->languageNumber;
    if (lang >= 0 && lang < int(I.haveItemNames.size())) gm->ItemTextPrint(I.haveItemNames[lang][number]);
    else engine::LogOnce("language " + std::to_string(lang) + " has no row of item names");
}

PORCELAIN_COMPONENT(InventoryScript)

}  // namespace game
