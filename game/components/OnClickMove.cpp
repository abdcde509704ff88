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
    pending_ = true;
    started_ = false;
    StartSequence(Run());
}

engine::Seq OnClickMove::Run() {
    co_await engine::Wait(delayTime);
    from_ = moveObject->localPosition();
    started_ = true;
    StartSequence(MoveBy(moveObject, moveX, moveY, moveTime, MoveEasing(move_SmoothStep, move_SpeedUp), colliderOff));
    co_await engine::Wait(moveTime);
    pending_ = false;
}

// The moves stopped with the object; the click's move is made at once (the move's end is the
// place it began plus the offset, exactly where the move would have put it).
void OnClickMove::OnDisable() {
    if (!pending_ || !SwitchedOff(*this)) return;
    pending_ = false;
    engine::Vec3 at = started_ ? from_ : moveObject->localPosition();
    moveObject->setLocalPosition({at.x + moveX, at.y + moveY, at.z});
    if (colliderOff) ColliderOn(moveObject);
}

PORCELAIN_COMPONENT(OnClickMove)

}  // namespace game
