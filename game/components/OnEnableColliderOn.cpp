#include "game/components/OnEnableColliderOn.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnEnableColliderOn::Describe(engine::Schema<OnEnableColliderOn>& s) {
    s.summary("Each time its object is shown, after a delay, switches a click area on.");
    s.field("colliderObject", &OnEnableColliderOn::colliderObject);
    s.field("delayTime", &OnEnableColliderOn::delayTime);
}

void OnEnableColliderOn::OnEnable() {
    StartSequence(AfterDelay(delayTime, [this] { ColliderOn(colliderObject); }));
}

PORCELAIN_COMPONENT(OnEnableColliderOn)

}  // namespace game
