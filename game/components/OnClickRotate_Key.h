// On click, turns an object once: its click area stays off afterwards.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnClickRotate_Key : public engine::Component {
public:
    engine::ObjRef rotateObject;
    float rotateX = 0, rotateY = 0, rotateZ = 0;
    float rotateTime = 0;
    int sfxNumber = 0;

    static void Describe(engine::Schema<OnClickRotate_Key>& s);
    void OnClick() override;
};

}  // namespace game
