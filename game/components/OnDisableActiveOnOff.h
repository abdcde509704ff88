// Each time its object is hidden, shows some objects and then hides others.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class OnDisableActiveOnOff : public engine::Component {
public:
    std::vector<engine::ObjRef> onObjects, offObjects;

    static void Describe(engine::Schema<OnDisableActiveOnOff>& s);
    void OnDisable() override;
};

}  // namespace game
