// Moves an object continuously while the pointer is held on this one, up to a limit per axis.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnClickDownMove : public engine::Component {
public:
    bool up = false, down = false, right = false, left = false;  // which way: up/right forward
    engine::ObjRef moveObject;
    float moveX = 0, moveY = 0;  // speed per axis, local units per hundredth of a second
    float maxX = 0, maxY = 0;    // limit position per axis

    static void Describe(engine::Schema<OnClickDownMove>& s);
    void OnPointerDown() override;
    void OnPointerUp() override;

private:
    engine::Seq Forward();
    engine::Seq Backward();
    engine::SeqHandle move_;
};

}  // namespace game
