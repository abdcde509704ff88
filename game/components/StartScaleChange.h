// When it starts, after a delay, changes an object's scale by an offset.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartScaleChange : public engine::Component {
public:
    bool colliderOff = false;
    engine::ObjRef schaleChangeObject;
    float changeX = 0, changeY = 0;  // scale offset
    float changeTime = 0, delayTime = 0;

    static void Describe(engine::Schema<StartScaleChange>& s);
    void Start() override;
};

}  // namespace game
