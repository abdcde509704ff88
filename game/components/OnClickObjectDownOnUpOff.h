// Shows objects while the pointer is pressed on this one.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class OnClickObjectDownOnUpOff : public engine::Component {
public:
    std::vector<engine::ObjRef> onObjects;

    static void Describe(engine::Schema<OnClickObjectDownOnUpOff>& s);
    void OnPointerDown() override;
    void OnPointerUp() override;
};

}  // namespace game
