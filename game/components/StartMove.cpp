/*
 * Waits delayTime, then starts the move as a second sequence, so the whole takes delayTime plus
 * moveTime.
 */
#include "game/components/StartMove.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartMove::Describe(engine::Schema<StartMove>& s) {
    s.summary("When it starts, after a delay, moves an object by an offset.");
    s.field("colliderOff", &StartMove::colliderOff);
    s.field("move_SmoothStep", &StartMove::move_SmoothStep);
    s.field("move_SpeedUp", &StartMove::move_SpeedUp);
    s.field("moveObject", &StartMove::moveObject);
    s.field("moveX", &StartMove::moveX);
    s.field("moveY", &StartMove::moveY);
    s.field("moveTime", &StartMove::moveTime);
    s.field("delayTime", &StartMove::delayTime);
}

void StartMove::Start() {
    // Off before the delay, so the object can't be clicked while it waits to move; MoveBy is given
    // the same flag, as nothing here switches the area on again.
    if (colliderOff) ColliderOff(moveObject);
    StartSequence(AfterDelay(delayTime, [this] {
        StartSequence(MoveBy(moveObject, moveX, moveY, moveTime, MoveEasing(move_SmoothStep, move_SpeedUp),
                             colliderOff));
    }));
}

PORCELAIN_COMPONENT(StartMove)

}  // namespace game
