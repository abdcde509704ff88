/*
 * Each enable starts a wait, and the click area keeps its state until that ends. The wait stops
 * with the object, so hiding it early leaves the area as it was.
 */
#include "game/components/OnEnableColliderOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnEnableColliderOff::Describe(engine::Schema<OnEnableColliderOff>& s) {
    s.summary("Each time its object is shown, after a delay, switches a click area off.");
    s.field("colliderObject", &OnEnableColliderOff::colliderObject);
    s.field("delayTime", &OnEnableColliderOff::delayTime);
}

void OnEnableColliderOff::OnEnable() {
    StartSequence(AfterDelay(delayTime, [this] { ColliderOff(colliderObject); }));
}

PORCELAIN_COMPONENT(OnEnableColliderOff)

}  // namespace game
