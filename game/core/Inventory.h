// The inventory record: ten slots of items, each item's display name in every language, the
// selection and the picture placed in each slot. Owned by the game manager, created when it
// starts; saved and restored with the game.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace game {

inline constexpr int kInventorySlots = 10;
inline constexpr int kLanguageCount = 15;

struct Inventory {
    // Identity name (the language-0 name) of the item in each slot; nullopt: empty slot.
    std::vector<std::optional<std::string>> haveItem;
    // haveItemNames[language][slot]: the item's display name in that language.
    std::vector<std::vector<std::optional<std::string>>> haveItemNames;
    // Slot of the selected item; 10 until something was selected, kept after a deselect.
    int inventorySelectInt = kInventorySlots;
    // Identity name of the selected item; nullopt: nothing selected.
    std::optional<std::string> inventorySelectString;
    // The item picture placed in each slot; empty references when created.
    std::vector<engine::ObjRef> itemImages;

    Inventory() : Inventory(kLanguageCount) {}
    explicit Inventory(int languageRows)
        : haveItem(kInventorySlots),
          haveItemNames(languageRows < 0 ? 0 : languageRows,
                        std::vector<std::optional<std::string>>(kInventorySlots)),
          itemImages(kInventorySlots) {}

    // Lowest empty slot, or 10 when every slot holds an item.
    int FirstFreeSlot() const {
        for (int i = 0; i < kInventorySlots; ++i)
            if (!haveItem[i]) return i;
        return kInventorySlots;
    }
};

}  // namespace game
