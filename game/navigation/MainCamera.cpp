#include "game/navigation/MainCamera.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

void MainCamera::Update() {
    auto& in = world().input();
    if (!in.GetButtonDown()) return;
    // the ray from the camera through the pointer looks straight into the picture, so its 2D
    // part is the point under the pointer
    engine::ObjRef cam = world().mainCamera();
    engine::Vec3 p = world().ScreenToWorld(in.pointer());
    engine::RayHit hit = world().Raycast(p.xy(), {0, 0}, 1000);
    if (onClickEffect) {
        // the point under the pointer at depth -(camera z): the picture plane z = 0
        float depth = -cam->localPosition().z;
        StartSequence(clickEffectC({p.x, p.y, p.z + depth}));
    }
    if (hit) engine::Log("대상: " + hit.object->name());
    else engine::Log("대상 없음");
}

engine::Seq MainCamera::clickEffectC(engine::Vec3 pos) {
    engine::ObjRef ring = world().Instantiate(clickEffect, pos, engine::Quat{});
    if (!ring) co_return;
    ring->SetActive(true);         // the template may be kept switched off in the scene
    ring->setAreaEnabled(false);   // the ring never catches a click
    float p = 0;
    do {
        p += 3 * world().deltaTime();
        ring->setLocalScale({10 + 15 * p, 10 + 15 * p, 1});
        ring->setTint({1, 1, 1, 1 - p});
        co_await engine::NextFrame();
    } while (p < 1);
    world().Destroy(ring, 0.5);
}

PORCELAIN_COMPONENT(MainCamera)

}  // namespace game
