/*
 * Pans the panorama while the pointer or a key holds an arrow. Two flags record the two holds, and
 * both share the single ScrollMove sequence: the first hold starts it, and it stops once neither
 * remains. At an end of the range ScrollMove hides the arrow and clears both flags itself, and
 * Ready refuses further input while the arrow is hidden.
 */
#include "game/navigation/ScreenArrowScroll.h"

#include <algorithm>

#include "engine/World.h"
#include "game/navigation/Navigation.h"

namespace game {

void ScreenArrowScroll::Start() {
    mainCamera = world().mainCamera();
    renderer = object();
    anotherArrowRenderer = anotherArrow;
    if (GameManager::instance) gameManager = GameManager::instance->ref<GameManager>();
}

// Switching the object off stops its sequences, so a hold kept from before would claim a pan that
// no longer runs.
void ScreenArrowScroll::OnEnable() {
    isMouseDown = false;
    isKeydown = false;
}

bool ScreenArrowScroll::Ready() const {
    GameManager* gm = gameManager.get();
    return gm && nav::Shown(renderer) && !gm->fade->activeSelf();
}

void ScreenArrowScroll::OnPointerDown() {
    if (!Ready()) return;
    isMouseDown = true;
    if (isKeydown) return;  // the key already pans
    moveCoroutine = StartSequence(ScrollMove());
}

void ScreenArrowScroll::OnPointerUp() {
    if (!Ready()) return;
    isMouseDown = false;
    if (!isKeydown) StopSequence(moveCoroutine);
}

void ScreenArrowScroll::Update() {
    if (!Ready()) return;
    auto& in = world().input();
    if (in.GetKey(ScrollKey()) && !isMouseDown) {
        if (!isKeydown) {
            isKeydown = true;
            moveCoroutine = StartSequence(ScrollMove());
        }
    } else if (in.GetKeyUp(ScrollKey()) && isKeydown) {
        isKeydown = false;
        if (!isMouseDown) StopSequence(moveCoroutine);
    }
}

engine::Seq ScreenArrowScroll::ScrollMove() {
    for (;;) {
        // The next x comes from scrollShadow, not from the camera: 100 at speed -600 over 0.02 s
        // gives 88, or exactly 90 if minX is 90, and that exact value is what lets AtEnd succeed.
        float x = std::clamp(scrollShadow->localPosition().x + moveSpeed * world().deltaTime(), minX, maxX);
        engine::Vec3 c = mainCamera->localPosition();
        mainCamera->setLocalPosition({x, c.y, c.z});
        engine::Vec3 s = scrollShadow->localPosition();
        scrollShadow->setLocalPosition({x, s.y, s.z});
        // leaving an end of the panorama shows the arrow of that end again
        if (anotherArrowRenderer->tint().a == 0.0f) anotherArrowRenderer->setTint({1, 1, 1, 1});
        if (AtEnd(mainCamera->localPosition().x)) {
            renderer->setTint({1, 1, 1, 0});
            isMouseDown = false;
            isKeydown = false;
            // this very sequence ends here; it may be its first step, before its handle is
            // even stored in moveCoroutine
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace game
