/*
 * Blocks a click area for the first `delayTime` seconds after each enable: off at once, then on
 * again from a delayed sequence. When the delay ends the area is on even if it was off before.
 */
#include "game/components/OnEnableColliderOff_On.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnEnableColliderOff_On::Describe(engine::Schema<OnEnableColliderOff_On>& s) {
    s.summary("Each time its object is shown, switches a click area off, and on again after a delay.");
    s.field("colliderObject", &OnEnableColliderOff_On::colliderObject);
    s.field("delayTime", &OnEnableColliderOff_On::delayTime);
}

void OnEnableColliderOff_On::OnEnable() {
    ColliderOff(colliderObject);
    StartSequence(AfterDelay(delayTime, [this] { ColliderOn(colliderObject); }));
}

PORCELAIN_COMPONENT(OnEnableColliderOff_On)

}  // namespace game
