// On click, slides a shown object to a fixed local position; neither can be clicked meanwhile.
#pragma once
#include "engine/Registry.h"

namespace game {

class ItemMove : public engine::Component {
public:
    engine::ObjRef item;                   // the object to move
    float itemTargetX = 0, itemTargetY = 0;  // its target local position
    float moveTime = 0;

    static void Describe(engine::Schema<ItemMove>& s);
    void OnClick() override;

private:
    engine::Seq Slide();
};

}  // namespace game
