// When it starts, after a delay, hands over to another object: plays a sound, shows that one
// and hides its own.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartObjectChange : public engine::Component {
public:
    engine::ObjRef changeObject;
    int sfxNumber = 0;  // 0 plays nothing
    float delayTime = 0;

    static void Describe(engine::Schema<StartObjectChange>& s);
    void Start() override;
};

}  // namespace game
