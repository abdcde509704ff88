// Each time its object is shown, switches a click area off, and on again after a delay.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnEnableColliderOff_On : public engine::Component {
public:
    engine::ObjRef colliderObject;
    float delayTime = 0;

    static void Describe(engine::Schema<OnEnableColliderOff_On>& s);
    void OnEnable() override;
};

}  // namespace game
