// When it starts, switches click areas off, and on again after a delay.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class StartColliderOff_On : public engine::Component {
public:
    std::vector<engine::ObjRef> colliderObjects;
    float delayTime = 0;

    static void Describe(engine::Schema<StartColliderOff_On>& s);
    void Start() override;
};

}  // namespace game
