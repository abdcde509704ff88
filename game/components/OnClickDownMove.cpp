/*
 * While the pointer is held, an endless sequence moves `moveObject` a little each frame. The press
 * starts it and the release stops it, sharing only the handle `move_`. The direction flags choose
 * between a loop that adds and is capped from above and one that subtracts and is capped from
 * below.
 */
#include "game/components/OnClickDownMove.h"

#include <algorithm>

#include "engine/World.h"

namespace game {

void OnClickDownMove::Describe(engine::Schema<OnClickDownMove>& s) {
    s.summary("Moves an object continuously while the pointer is held on this one, up to a limit per axis.");
    s.field("up", &OnClickDownMove::up);
    s.field("down", &OnClickDownMove::down);
    s.field("right", &OnClickDownMove::right);
    s.field("left", &OnClickDownMove::left);
    s.field("moveObject", &OnClickDownMove::moveObject);
    s.field("moveX", &OnClickDownMove::moveX);
    s.field("moveY", &OnClickDownMove::moveY);
    s.field("maxX", &OnClickDownMove::maxX);
    s.field("maxY", &OnClickDownMove::maxY);
}

void OnClickDownMove::OnPointerDown() {
    // Without this, a second press with no release between would leave two endless loops moving
    // the object at once.
    StopSequence(move_);
    move_ = {};
    // If flags of both directions are set, forward wins.
    if (up || right) move_ = StartSequence(Forward());
    else if (down || left) move_ = StartSequence(Backward());
}

void OnClickDownMove::OnPointerUp() {
    StopSequence(move_);
    move_ = {};
}

// Both limits hold in every frame, so an axis without speed is still pulled to its limit.
engine::Seq OnClickDownMove::Forward() {
    for (;;) {
        // Scaling by frame time keeps the speed independent of the frame rate: 0.02 s gives step
        // 2, so moveX 3 moves 6 units.
        const float step = world().deltaTime() * 100;
        engine::Vec3 p = moveObject->localPosition();
        moveObject->setLocalPosition({std::min(p.x + moveX * step, maxX), std::min(p.y + moveY * step, maxY), p.z});
        co_await engine::NextFrame();
    }
}

engine::Seq OnClickDownMove::Backward() {
    for (;;) {
        const float step = world().deltaTime() * 100;
        engine::Vec3 p = moveObject->localPosition();
        // Here maxX and maxY are lower bounds: from x 10, a move of 6 with maxX 5 gives max(4, 5)
        // = 5.
        moveObject->setLocalPosition({std::max(p.x - moveX * step, maxX), std::max(p.y - moveY * step, maxY), p.z});
        co_await engine::NextFrame();
    }
}

PORCELAIN_COMPONENT(OnClickDownMove)

}  // namespace game
