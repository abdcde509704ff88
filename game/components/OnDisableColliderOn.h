// Each time its object is hidden, switches a click area on.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnDisableColliderOn : public engine::Component {
public:
    engine::ObjRef colliderObject;

    static void Describe(engine::Schema<OnDisableColliderOn>& s);
    void OnDisable() override;
};

}  // namespace game
