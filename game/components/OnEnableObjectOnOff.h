// Each time its object is shown, after a delay, shows some objects and then hides others.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class OnEnableObjectOnOff : public engine::Component {
public:
    std::vector<engine::ObjRef> onObjects, offObjects;
    float delayTime = 0;

    static void Describe(engine::Schema<OnEnableObjectOnOff>& s);
    void OnEnable() override;
};

}  // namespace game
