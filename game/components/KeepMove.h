// A component without fields or behaviour; scenes may carry it.
#pragma once
#include "engine/Registry.h"

namespace game {

class KeepMove : public engine::Component {
public:
    static void Describe(engine::Schema<KeepMove>& s) {
        s.summary("Carries no fields and does nothing; a scene may put it on an object as a marker.");
    }
};

}  // namespace game
