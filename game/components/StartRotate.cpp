/*
 * Waits delayTime, then turns the object by the three angles in a second sequence, so the turn
 * ends about delayTime plus rotateTime after Start.
 */
#include "game/components/StartRotate.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartRotate::Describe(engine::Schema<StartRotate>& s) {
    s.summary("When it starts, after a delay, turns an object by a rotation offset.");
    s.field("colliderOff", &StartRotate::colliderOff);
    s.field("rotate_SmoothStep", &StartRotate::rotate_SmoothStep);
    s.field("rotateObject", &StartRotate::rotateObject);
    s.field("rotateX", &StartRotate::rotateX);
    s.field("rotateY", &StartRotate::rotateY);
    s.field("rotateZ", &StartRotate::rotateZ);
    s.field("rotateTime", &StartRotate::rotateTime);
    s.field("delayTime", &StartRotate::delayTime);
}

void StartRotate::Start() {
    // Taken off before the delay, so clicks are shut out during the wait as well; RotateBy
    // receives the flag since no line here switches it on.
    if (colliderOff) ColliderOff(rotateObject);
    StartSequence(AfterDelay(delayTime, [this] {
        StartSequence(RotateBy(rotateObject, {rotateX, rotateY, rotateZ}, rotateTime, rotate_SmoothStep, colliderOff));
    }));
}

PORCELAIN_COMPONENT(StartRotate)

}  // namespace game
