// The script command `select ITEM` (docs/scripting.md): picks an item out of the inventory as a
// player would, turning the panel to the other page first when the item's slot is on it.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace game {

// The inventory slot that holds `item` (its identity name), or -1.
int SlotOfItem(const std::vector<std::optional<std::string>>& haveItem, const std::string& item);

}  // namespace game
