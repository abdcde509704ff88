// A page arrow of the inventory panel: slides the panel by moveX and hands over to the other arrow.
#pragma once
#include "engine/Registry.h"

namespace game {

class InventoryMove : public engine::Component {
public:
    engine::ObjRef arrow;      // the other page arrow
    engine::ObjRef inventory;  // the sliding panel
    float moveX = 0;
    float moveTime = 0;

    static void Describe(engine::Schema<InventoryMove>& s) {
        s.summary("A page arrow of the inventory panel: slides the panel by moveX and hands over to the other arrow.");
        s.field("arrow", &InventoryMove::arrow);
        s.field("inventory", &InventoryMove::inventory);
        s.field("moveX", &InventoryMove::moveX);
        s.field("moveTime", &InventoryMove::moveTime);
    }

    void OnClick() override;
    // Page Down (a gamepad's right shoulder) works the arrow to the next page, Page Up (the left
    // shoulder) the arrow back, while it is shown and not sliding.
    void Update() override;

private:
    engine::Seq Slide();
};

}  // namespace game
