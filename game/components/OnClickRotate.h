// On click, after a delay, turns an object by a rotation offset and plays a sound.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnClickRotate : public engine::Component {
public:
    bool colliderOff = false, rotate_SmoothStep = false;
    engine::ObjRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0;  // degrees
    float rotateTime = 0, delayTime = 0;
    int sfxNumber = 0;

    static void Describe(engine::Schema<OnClickRotate>& s);
    void OnClick() override;
};

}  // namespace game
