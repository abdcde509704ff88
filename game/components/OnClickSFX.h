// On click, after a delay, plays a sound and keeps a click area off until it has nearly ended.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnClickSFX : public engine::Component {
public:
    bool colliderOff = false;
    engine::ObjRef colliderOffObject;
    int sfxNumber = 0;  // played whatever the number
    float delayTime = 0;
    float colliderOffTimeControl = 0;  // the click area returns this long before the sound ends

    static void Describe(engine::Schema<OnClickSFX>& s);
    void OnClick() override;
};

}  // namespace game
