// When it starts, switches click areas on, and off again after a delay.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class StartColliderOn_Off : public engine::Component {
public:
    std::vector<engine::ObjRef> colliderObjects;
    float delayTime = 0;

    static void Describe(engine::Schema<StartColliderOn_Off>& s);
    void Start() override;
};

}  // namespace game
