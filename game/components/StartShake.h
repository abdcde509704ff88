// When it starts, shakes an object for a while, once or again and again.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartShake : public engine::Component {
public:
    bool loop = false;
    engine::ObjRef shakeObject;
    float shakeX = 0, shakeY = 0;  // amplitude
    float shakeCycle = 0, shakeTime = 0;

    static void Describe(engine::Schema<StartShake>& s);
    void Start() override;

private:
    engine::Seq Loop();
};

}  // namespace game
