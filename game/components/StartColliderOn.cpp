/*
 * Start leaves the click areas untouched for delayTime, then switches on whatever the list holds
 * at that moment, since the callback reads the member through this.
 */
#include "game/components/StartColliderOn.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartColliderOn::Describe(engine::Schema<StartColliderOn>& s) {
    s.summary("When it starts, after a delay, switches click areas on.");
    s.field("colliderOnObjects", &StartColliderOn::colliderOnObjects);
    s.field("delayTime", &StartColliderOn::delayTime);
}

void StartColliderOn::Start() {
    StartSequence(AfterDelay(delayTime, [this] { CollidersOn(colliderOnObjects); }));
}

PORCELAIN_COMPONENT(StartColliderOn)

}  // namespace game
