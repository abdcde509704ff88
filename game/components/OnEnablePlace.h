// Each time its object is shown, puts an object at a local position (z unchanged): a saved mark
// that stands for where something was left, which the save itself does not keep.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnEnablePlace : public engine::Component {
public:
    engine::ObjRef placeObject;
    float placeX = 0, placeY = 0;  // local units of placeObject's parent

    static void Describe(engine::Schema<OnEnablePlace>& s);
    void OnEnable() override;
};

}  // namespace game
