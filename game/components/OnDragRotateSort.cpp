#include "game/components/OnDragRotateSort.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/components/Behaviour.h"

namespace game {

void OnDragRotateSort::Describe(engine::Schema<OnDragRotateSort>& s) {
    s.summary("On release, turns the object to the nearest step of `interval` degrees (a dial that settles); switched off while held or settling, it stands on that step at once.");
    s.field("smoothStep", &OnDragRotateSort::smoothStep);
    s.field("interval", &OnDragRotateSort::interval);
    s.field("sortTime", &OnDragRotateSort::sortTime);
    s.field("colliderOff", &OnDragRotateSort::colliderOff);
}

namespace {
// Nearest integer, a half going to the even one (whatever the floating-point rounding mode).
double RoundHalfEven(double q) {
    double f = std::floor(q);
    double frac = q - f;
    if (frac > 0.5) return f + 1;
    if (frac < 0.5) return f;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}
}  // namespace

float OnDragRotateSort::SnapOffset(float angle, float interval) {
    if (interval == 0) return 0;
    double a = engine::WrapDegrees(angle);
    double target = RoundHalfEven(a / interval) * interval;
    double offset = target - a;
    if (offset > 180) offset -= 360;
    if (offset < -180) offset += 360;
    return float(offset);
}

void OnDragRotateSort::OnPointerDown() { held_ = true; }

void OnDragRotateSort::OnPointerUp() {
    held_ = false;
    if (interval == 0) {
        engine::LogOnce("OnDragRotateSort on \"" + gameObject().path() + "\": interval 0 has no steps to snap to");
        return;
    }
    const float z = gameObject().localEulerAngles().z, offset = SnapOffset(z, interval);
    target_ = z + offset;
    settling_ = true;
    StartSequence(Settle(offset));
}

engine::Seq OnDragRotateSort::Settle(float offset) {
    StartSequence(behaviour::RotateBy(object(), {0, 0, offset}, sortTime, kSnapAlwaysSmooth || smoothStep, colliderOff));
    co_await engine::Wait(sortTime);
    settling_ = false;
}

// The snap stopped with the object, or the press never got its release: the dial stands on the
// step it was settling to, or (still held) on the step nearest to where it was left, and takes
// clicks again.
void OnDragRotateSort::OnDisable() {
    if (!(held_ || settling_) || !behaviour::SwitchedOff(*this)) return;
    if (held_) {
        const float z = gameObject().localEulerAngles().z;
        target_ = z + SnapOffset(z, interval);
    }
    held_ = settling_ = false;
    engine::Vec3 e = gameObject().localEulerAngles();
    gameObject().setLocalEulerAngles({e.x, e.y, target_});
    if (colliderOff) behaviour::ColliderOn(object());
}

PORCELAIN_COMPONENT(OnDragRotateSort)

}  // namespace game
