/*
 * Lifts the object by bounceY, then runs three moves in turn: the drop, a rise of a quarter of the
 * height and the fall back. The offsets add up to zero, so it ends where it stood.
 */
#include "game/components/PlacementBounce.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void PlacementBounce::Describe(engine::Schema<PlacementBounce>& s) {
    s.summary("When it starts, an object drops into place from above and bounces once.");
    s.field("colliderOff", &PlacementBounce::colliderOff);
    s.field("bounceObject", &PlacementBounce::bounceObject);
    s.field("bounceY", &PlacementBounce::bounceY);
    s.field("bounceTime", &PlacementBounce::bounceTime);
}

void PlacementBounce::Start() { StartSequence(Bounce()); }

engine::Seq PlacementBounce::Bounce() {
    if (colliderOff) ColliderOff(bounceObject);
    engine::ObjRef raised = kRaiseBounceObject ? bounceObject : object();
    engine::Vec3 p = raised->localPosition();
    raised->setLocalPosition({p.x, p.y + bounceY, p.z});
    // Each move runs as its own sequence, so the wait of the same length after it keeps the next
    // from starting early. With bounceY 100 and bounceTime 0.3: down 100 in 0.3 s, up 25 in 0.15
    // s, down 25 in 0.15 s.
    StartSequence(MoveBy(bounceObject, 0, -bounceY, bounceTime, Easing::SpeedUp, false));
    co_await engine::Wait(bounceTime);
    StartSequence(MoveBy(bounceObject, 0, bounceY * 0.25f, bounceTime * 0.5f, Easing::Linear, false));
    co_await engine::Wait(bounceTime * 0.5f);
    StartSequence(MoveBy(bounceObject, 0, -bounceY * 0.25f, bounceTime * 0.5f, Easing::SpeedUp, false));
    co_await engine::Wait(bounceTime * 0.5f);
    if (colliderOff) ColliderOn(bounceObject);
}

PORCELAIN_COMPONENT(PlacementBounce)

}  // namespace game
