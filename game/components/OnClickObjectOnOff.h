// On click, after a delay, switches the activation, click areas and tints of six lists of
// objects, then plays a sound. Switched off while a click's switch waits (its view left), it
// makes the switch at once, without the sound.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class OnClickObjectOnOff : public engine::Component {
public:
    std::vector<engine::ObjRef> activeOnObjects, activeOffObjects;
    std::vector<engine::ObjRef> colliderOnObjects, colliderOffObjects;
    std::vector<engine::ObjRef> transparencyOnObjects, transparencyOffObjects;
    int sfxNumber = 0;
    float delayTime = 0;

    static void Describe(engine::Schema<OnClickObjectOnOff>& s);
    void OnClick() override;
    void OnDisable() override;

private:
    int waiting_ = 0;  // clicks whose switch is still to come
    void Switch();
};

}  // namespace game
