/*
 * Each drag event takes the direction from the object to the pointer in world space and sets the
 * rotation from it. The angle is absolute, not added to the last one, so the object turns to the
 * pointer at the first event and its x and y rotation become 0.
 */
#include "game/components/OnDragRotate.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

void OnDragRotate::Describe(engine::Schema<OnDragRotate>& s) {
    s.summary("While dragged, turns the object so that its local up direction points at the pointer.");
    s.field("correction", &OnDragRotate::correction);
}

void OnDragRotate::Awake() { camera_ = world().mainCamera(); }

float OnDragRotate::FacingAngle(float dx, float dy, float correction) {
    // atan2 measures from the x axis, but local up lies at 90 degrees, hence the -90; 57.29578
    // turns radians into degrees. With correction 0, a pointer straight up (0, 1) gives 0 and one
    // to the right (1, 0) gives -90.
    return std::atan2(dy, dx) * 57.29578f - 90 + correction;
}

void OnDragRotate::OnPointerDrag() {
    // The camera is only tested here; the conversion below goes through the world.
    if (!camera_) {
        engine::LogOnce("OnDragRotate on \"" + gameObject().path() + "\": there is no main camera");
        return;
    }
    // the pointer on the plane of the object (the view is flat, so the depth changes nothing)
    engine::Vec3 p = world().ScreenToWorld(world().input().pointer());
    engine::Vec3 o = gameObject().position();
    gameObject().setRotation(engine::Quat::Euler({0, 0, FacingAngle(p.x - o.x, p.y - o.y, correction)}));
}

PORCELAIN_COMPONENT(OnDragRotate)

}  // namespace game
