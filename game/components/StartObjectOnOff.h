// When it starts, after a delay, hides some objects and then shows others.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class StartObjectOnOff : public engine::Component {
public:
    std::vector<engine::ObjRef> onObjects, offObjects;
    float delayTime = 0;

    static void Describe(engine::Schema<StartObjectOnOff>& s);
    void Start() override;
};

}  // namespace game
