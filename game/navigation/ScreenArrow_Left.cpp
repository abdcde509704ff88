#include "game/navigation/ScreenArrow_Left.h"

#include "engine/World.h"

namespace game {

engine::Seq ScreenArrow_Left::CameraMoveLeft() { return Turn(false); }
engine::Seq ScreenArrow_Left::CameraMoveLeftButton() { return Turn(true); }

void ScreenArrow_Left::CameraSort() {
    engine::ObjRef cam = world().mainCamera();
    const engine::Vec3 p = cam->position();
    const float last = engine::kScreenWidth * (kRingScreens - 1);
    // the first screen wraps round to the fourth
    if (InWindow(p.x, 0)) {
        cam->setPosition({0, p.y, p.z});
        cam->setPosition({0 + last + smoothMove, p.y, p.z});
        return;
    }
    // in the direction of the turn, so a camera moved by one pass is not matched again
    for (int i = 1; i < kRingScreens; ++i) {
        float a = engine::kScreenWidth * i;
        if (InWindow(cam->position().x, a)) {
            cam->setPosition({a, p.y, p.z});
            cam->setPosition({a - engine::kScreenWidth + smoothMove, p.y, p.z});
        }
    }
}

PORCELAIN_COMPONENT(ScreenArrow_Left)

}  // namespace game
