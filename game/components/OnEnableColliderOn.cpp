/*
 * The flag `waiting_` joins two ways to the same switch: enabling sets it, and either the end of
 * the delay or an earlier disable clears it and switches the area on.
 */
#include "game/components/OnEnableColliderOn.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnEnableColliderOn::Describe(engine::Schema<OnEnableColliderOn>& s) {
    s.summary("Each time its object is shown, after a delay, switches a click area on; switched off before the delay is over, it switches the area on at once.");
    s.field("colliderObject", &OnEnableColliderOn::colliderObject);
    s.field("delayTime", &OnEnableColliderOn::delayTime);
}

void OnEnableColliderOn::OnEnable() {
    // Set before the sequence starts, so that the callback is what clears it.
    waiting_ = true;
    StartSequence(AfterDelay(delayTime, [this] {
        waiting_ = false;
        ColliderOn(colliderObject);
    }));
}

void OnEnableColliderOn::OnDisable() {
    // Once the delay has run out, disabling leaves the area alone, so a later switch-off by
    // something else is not undone.
    if (!waiting_ || !SwitchedOff(*this)) return;  // a scene unloaded switches nothing
    waiting_ = false;
    ColliderOn(colliderObject);
}

PORCELAIN_COMPONENT(OnEnableColliderOn)

}  // namespace game
