// Each time its object is shown, after a delay, fades an object in or out.
#pragma once

#include "engine/Registry.h"

namespace game {

class OnEnableObjectFadeInOut : public engine::Component {
public:
    bool fadeIn = false, fadeOut = false, fadeOut_SmoothStep = false;  // the first set wins
    engine::ObjRef fadeObject;
    float fadeTime = 0;
    float delayTime = 0;

    static void Describe(engine::Schema<OnEnableObjectFadeInOut>& s);
    void OnEnable() override;
};

}  // namespace game
