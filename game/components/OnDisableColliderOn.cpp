/*
 * Disabling this object switches the click area of `colliderObject` on within the same call,
 * whatever its state was before.
 */
#include "game/components/OnDisableColliderOn.h"

#include "game/components/Behaviour.h"

namespace game {

void OnDisableColliderOn::Describe(engine::Schema<OnDisableColliderOn>& s) {
    s.summary("Each time its object is hidden, switches a click area on.");
    s.field("colliderObject", &OnDisableColliderOn::colliderObject);
}

void OnDisableColliderOn::OnDisable() { behaviour::ColliderOn(colliderObject); }

PORCELAIN_COMPONENT(OnDisableColliderOn)

}  // namespace game
