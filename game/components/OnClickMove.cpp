#include "game/components/OnClickMove.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnClickMove::Describe(engine::Schema<OnClickMove>& s) {
    s.summary("On click, after a delay, moves an object by an offset.");
    s.field("colliderOff", &OnClickMove::colliderOff);
    s.field("move_SmoothStep", &OnClickMove::move_SmoothStep);
    s.field("move_SpeedUp", &OnClickMove::move_SpeedUp);
    s.field("moveObject", &OnClickMove::moveObject);
    s.field("moveX", &OnClickMove::moveX);
    s.field("moveY", &OnClickMove::moveY);
    s.field("moveTime", &OnClickMove::moveTime);
    s.field("delayTime", &OnClickMove::delayTime);
}

void OnClickMove::OnClick() {
    if (colliderOff) ColliderOff(moveObject);
    StartSequence(AfterDelay(delayTime, [this] {
        StartSequence(MoveBy(moveObject, moveX, moveY, moveTime, MoveEasing(move_SmoothStep, move_SpeedUp),
                             colliderOff));
    }));
}

PORCELAIN_COMPONENT(OnClickMove)

}  // namespace game
