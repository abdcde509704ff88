// One inventory slot frame (either look). Clicking selects, deselects or moves the selected item.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class InventoryScript : public engine::Component {
public:
    bool choise = false;                           // true on the selected-look frame
    int number = 0;                                // slot 0..9
    std::vector<engine::ObjRef> inventorys;        // the normal-look frames
    std::vector<engine::ObjRef> inventorys_choise; // the selected-look frames

    static void Describe(engine::Schema<InventoryScript>& s) {
        s.summary("One inventory slot frame: a click selects or deselects its item, or moves the selected item into this slot.");
        s.field("choise", &InventoryScript::choise);
        s.field("number", &InventoryScript::number);
        s.field("inventorys", &InventoryScript::inventorys).Length(10);
        s.field("inventorys_choise", &InventoryScript::inventorys_choise).Length(10);
    }

    void OnClick() override;
};

}  // namespace game
