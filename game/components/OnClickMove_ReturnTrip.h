// On click, moves an object out by an offset, and on the next click back again.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnClickMove_ReturnTrip : public engine::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    bool returnMove = false;  // false: the next click moves out; true: it moves back
    engine::ObjRef moveObject;
    float moveX = 0, moveY = 0, moveTime = 0;
    int SoundNumber1 = 0;  // sound of the way out
    int SoundNumber2 = 0;  // sound of the way back
    float delayTime = 0;

    static void Describe(engine::Schema<OnClickMove_ReturnTrip>& s);
    void OnClick() override;

private:
    void StartMove(float x, float y);
};

}  // namespace game
