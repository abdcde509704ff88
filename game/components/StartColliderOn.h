// When it starts, after a delay, switches click areas on.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class StartColliderOn : public engine::Component {
public:
    std::vector<engine::ObjRef> colliderOnObjects;
    float delayTime = 0;

    static void Describe(engine::Schema<StartColliderOn>& s);
    void Start() override;
};

}  // namespace game
