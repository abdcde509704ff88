// When it starts, after a delay, switches click areas off.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class StartColliderOff : public engine::Component {
public:
    std::vector<engine::ObjRef> colliderOffObjects;
    float delayTime = 0;

    static void Describe(engine::Schema<StartColliderOff>& s);
    void Start() override;
};

}  // namespace game
