// When it starts, after a delay, plays a sound and fades an object in or out.
#pragma once

#include "engine/Registry.h"

namespace game {

class StartObjectFadeInOut : public engine::Component {
public:
    bool fadeOut = false, colliderOff = false, smoothStep = false;
    engine::ObjRef fadeObject;
    float fadeTime = 0;
    int sfxNumber = 0;  // 0 plays nothing
    float delayTime = 0;

    static void Describe(engine::Schema<StartObjectFadeInOut>& s);
    void Start() override;
};

}  // namespace game
