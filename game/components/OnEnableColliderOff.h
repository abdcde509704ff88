// Each time its object is shown, after a delay, switches a click area off.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnEnableColliderOff : public engine::Component {
public:
    engine::ObjRef colliderObject;
    float delayTime = 0;

    static void Describe(engine::Schema<OnEnableColliderOff>& s);
    void OnEnable() override;
};

}  // namespace game
