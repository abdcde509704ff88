// When it starts, after a delay, turns an object by a rotation offset.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartRotate : public engine::Component {
public:
    bool colliderOff = false, rotate_SmoothStep = false;
    engine::ObjRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0;  // degrees
    float rotateTime = 0, delayTime = 0;

    static void Describe(engine::Schema<StartRotate>& s);
    void Start() override;
};

}  // namespace game
