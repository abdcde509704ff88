// A component without fields or behaviour; scenes may carry it.
#pragma once
#include "engine/Registry.h"

namespace game {

class KeepMove : public engine::Component {
public:
    static void Describe(engine::Schema<KeepMove>&) {}
};

}  // namespace game
