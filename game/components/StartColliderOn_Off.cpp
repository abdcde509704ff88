/*
 * The click areas go on directly in Start and off after delayTime. No earlier state is kept, so an
 * area that was on before Start ends off as well.
 */
#include "game/components/StartColliderOn_Off.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartColliderOn_Off::Describe(engine::Schema<StartColliderOn_Off>& s) {
    s.summary("When it starts, switches click areas on, and off again after a delay.");
    s.field("colliderObjects", &StartColliderOn_Off::colliderObjects);
    s.field("delayTime", &StartColliderOn_Off::delayTime);
}

void StartColliderOn_Off::Start() {
    CollidersOn(colliderObjects);
    StartSequence(AfterDelay(delayTime, [this] { CollidersOff(colliderObjects); }));
}

PORCELAIN_COMPONENT(StartColliderOn_Off)

}  // namespace game
