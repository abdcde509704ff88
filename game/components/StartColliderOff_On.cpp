/*
 * The click areas go off directly in Start and come on after delayTime. No earlier state is kept,
 * so an area that was off before Start is switched on too.
 */
#include "game/components/StartColliderOff_On.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartColliderOff_On::Describe(engine::Schema<StartColliderOff_On>& s) {
    s.summary("When it starts, switches click areas off, and on again after a delay.");
    s.field("colliderObjects", &StartColliderOff_On::colliderObjects);
    s.field("delayTime", &StartColliderOff_On::delayTime);
}

void StartColliderOff_On::Start() {
    CollidersOff(colliderObjects);
    StartSequence(AfterDelay(delayTime, [this] { CollidersOn(colliderObjects); }));
}

PORCELAIN_COMPONENT(StartColliderOff_On)

}  // namespace game
