#include "game/navigation/ScreenArrow_Right.h"

#include "engine/World.h"

namespace game {

engine::Seq ScreenArrow_Right::CameraMoveRight() { return Turn(false); }
engine::Seq ScreenArrow_Right::CameraMoveRightButton() { return Turn(true); }

void ScreenArrow_Right::CameraSort() {
    engine::ObjRef cam = world().mainCamera();
    const engine::Vec3 p = cam->position();
    const float last = engine::kScreenWidth * (kRingScreens - 1);
    // the fourth screen wraps round to the first
    if (InWindow(p.x, last)) {
        cam->setPosition({last, p.y, p.z});
        cam->setPosition({-smoothMove, p.y, p.z});
        return;
    }
    // in the direction of the turn, so a camera moved by one pass is not matched again
    for (int i = kRingScreens - 2; i >= 0; --i) {
        float a = engine::kScreenWidth * i;
        if (InWindow(cam->position().x, a)) {
            cam->setPosition({a, p.y, p.z});
            cam->setPosition({a + engine::kScreenWidth - smoothMove, p.y, p.z});
        }
    }
}

PORCELAIN_COMPONENT(ScreenArrow_Right)

}  // namespace game
