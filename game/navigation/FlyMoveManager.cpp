/*
 * Steers an object over a grid by the keyboard axes. Update clears canMove and starts one
 * MoveCoroutine, which goes on cell after cell while an axis is held. Update starts no second move
 * until the coroutine sets canMove again at its end.
 */
#include "game/navigation/FlyMoveManager.h"

#include "engine/World.h"

namespace game {

void FlyMoveManager::Update() {
    auto& in = world().input();
    if (!canMove || (in.GetAxisRaw("Horizontal") == 0 && in.GetAxisRaw("Vertical") == 0)) return;
    canMove = false;
    StartSequence(MoveCoroutine());
}

engine::Seq FlyMoveManager::MoveCoroutine() {
    auto& in = world().input();
    engine::GameObject& self = gameObject();
    while (in.GetAxisRaw("Horizontal") != 0 || in.GetAxisRaw("Vertical") != 0) {
        float h = in.GetAxisRaw("Horizontal"), v = in.GetAxisRaw("Vertical");
        vector = {h, h != 0 ? 0.0f : v, self.localPosition().z};  // horizontal wins
        if (auto& a = self.animator) {
            a->SetFloat("DirX", vector.x);
            a->SetFloat("DirY", vector.y);
        }
        const engine::Vec2 p = self.position().xy();
        // The line starts at the object's own position, so its area is off during the cast to keep
        // it from being hit itself.
        self.setAreaEnabled(false);
        // Tests the whole cell before the first sub-step. With speed 2 and walkCount 20 the line
        // is 40 units long, and the loop below then covers it in 20 steps of 2.
        engine::RayHit wall =
            world().Linecast(p, p + engine::Vec2{vector.x, vector.y} * (speed * walkCount), layerMask.bits);
        self.setAreaEnabled(true);
        if (wall) break;

        if (auto& a = self.animator) a->SetBool("Walking", true);
        const engine::Vec3 step = vector.x != 0 ? engine::Vec3{vector.x * speed, 0, 0} : engine::Vec3{0, vector.y * speed, 0};
        for (currentWalkCount = 0; currentWalkCount < walkCount;) {
            self.Translate(step);
            ++currentWalkCount;
            co_await engine::Wait(moveGap / walkCount);
        }
        if (currentWalkCount == 0) co_await engine::NextFrame();  // no sub-steps: never spin in one frame
        currentWalkCount = 0;
    }
    if (auto& a = self.animator) a->SetBool("Walking", false);
    canMove = true;
}

PORCELAIN_COMPONENT(FlyMoveManager)

}  // namespace game
