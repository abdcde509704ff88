// On click, after a delay, moves an object by an offset. Switched off before the move is done
// (its view left), it puts the object where the move ends and gives back its click area, so a
// click's move is never left half made.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnClickMove : public engine::Component {
public:
    bool colliderOff = false, move_SmoothStep = false, move_SpeedUp = false;
    engine::ObjRef moveObject;
    float moveX = 0, moveY = 0;  // offset in local units
    float moveTime = 0, delayTime = 0;

    static void Describe(engine::Schema<OnClickMove>& s);
    void OnClick() override;
    void OnDisable() override;

private:
    // the last click's move, until it is made: whether its delay is over, and where it began
    bool pending_ = false, started_ = false;
    engine::Vec3 from_{};
    engine::Seq Run();
};

}  // namespace game
