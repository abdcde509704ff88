// Shows objects while the pointer is over this object.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class OnEnterObjectOnExitOnOff : public engine::Component {
public:
    std::vector<engine::ObjRef> onObjects;

    static void Describe(engine::Schema<OnEnterObjectOnExitOnOff>& s);
    void OnPointerEnter() override;
    void OnPointerExit() override;
};

}  // namespace game
