/*
 * Start leaves the click areas as they are until the delay has passed; the list is read at that
 * moment, not copied when the sequence is set up.
 */
#include "game/components/StartColliderOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartColliderOff::Describe(engine::Schema<StartColliderOff>& s) {
    s.summary("When it starts, after a delay, switches click areas off.");
    s.field("colliderOffObjects", &StartColliderOff::colliderOffObjects);
    s.field("delayTime", &StartColliderOff::delayTime);
}

void StartColliderOff::Start() {
    StartSequence(AfterDelay(delayTime, [this] { CollidersOff(colliderOffObjects); }));
}

PORCELAIN_COMPONENT(StartColliderOff)

}  // namespace game
