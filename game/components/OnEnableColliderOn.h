// Each time its object is shown, after a delay, switches a click area on. Switched off again
// before the delay is over (its view left), it switches the area on at once, as the area would
// stand had the player stayed a moment longer.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnEnableColliderOn : public engine::Component {
public:
    engine::ObjRef colliderObject;
    float delayTime = 0;

    static void Describe(engine::Schema<OnEnableColliderOn>& s);
    void OnEnable() override;
    void OnDisable() override;

private:
    bool waiting_ = false;
};

}  // namespace game
