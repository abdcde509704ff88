// Each time its object is shown, after a delay, switches a click area on.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnEnableColliderOn : public engine::Component {
public:
    engine::ObjRef colliderObject;
    float delayTime = 0;

    static void Describe(engine::Schema<OnEnableColliderOn>& s);
    void OnEnable() override;
};

}  // namespace game
