// When it starts, after a delay, moves an object by an offset.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartMove : public engine::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    engine::ObjRef moveObject;
    float moveX = 0, moveY = 0;  // offset in local units
    float moveTime = 0, delayTime = 0;

    static void Describe(engine::Schema<StartMove>& s);
    void Start() override;
};

}  // namespace game
