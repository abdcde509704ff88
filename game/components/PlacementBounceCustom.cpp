/*
 * Lifts its own object by bounceY1, drops it by the same amount, then sends it up and down by
 * bounceY2. Since the offsets cancel out, it comes to rest at the position it had at Start.
 */
#include "game/components/PlacementBounceCustom.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void PlacementBounceCustom::Describe(engine::Schema<PlacementBounceCustom>& s) {
    s.summary("When it starts, this object drops into place from above and bounces once, with its own heights and times.");
    s.field("colliderOff", &PlacementBounceCustom::colliderOff);
    s.field("bounceY1", &PlacementBounceCustom::bounceY1);
    s.field("bounceY2", &PlacementBounceCustom::bounceY2);
    s.field("bounceTime1", &PlacementBounceCustom::bounceTime1);
    s.field("bounceTime2", &PlacementBounceCustom::bounceTime2);
}

void PlacementBounceCustom::Start() { StartSequence(Bounce()); }

engine::Seq PlacementBounceCustom::Bounce() {
    const engine::ObjRef self = object();
    if (colliderOff) ColliderOff(self);
    engine::Vec3 p = self->localPosition();
    self->setLocalPosition({p.x, p.y + bounceY1, p.z});
    // The moves run beside this sequence, and the waits hold them in order. bounceTime2 is spent
    // twice: with bounceTime1 0.4 and bounceTime2 0.1 the whole bounce takes 0.6 s.
    StartSequence(MoveBy(self, 0, -bounceY1, bounceTime1, Easing::SpeedUp, false));
    co_await engine::Wait(bounceTime1);
    StartSequence(MoveBy(self, 0, bounceY2, bounceTime2, Easing::Linear, false));
    co_await engine::Wait(bounceTime2);
    StartSequence(MoveBy(self, 0, -bounceY2, bounceTime2, Easing::SpeedUp, false));
    co_await engine::Wait(bounceTime2);
    // Switched back on once the last wait is over, so the object can't be clicked in mid-air.
    if (colliderOff) ColliderOn(self);
}

PORCELAIN_COMPONENT(PlacementBounceCustom)

}  // namespace game
