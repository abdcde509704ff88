/*
 * Moves the camera and scrollShadow by one fixed step per click or key press. Ready admits a step
 * only outside fades and short of the bound; Move then raises scrollFade, which makes Ready refuse
 * another step until moveTime is over.
 */
#include "game/navigation/ScreenArrowScrollStep.h"

#include <algorithm>

#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"

namespace game {

bool ScreenArrowScrollStep::Ready() const {
    return nav::ArrowReady(object()) && !scrollFade->activeSelf() &&
           CanStep(world().mainCamera()->localPosition().x);
}

void ScreenArrowScrollStep::Update() {
    if (Ready() && world().input().GetKeyDown(StepKey())) StartSequence(Move());
}

void ScreenArrowScrollStep::OnClick() {
    if (Ready()) StartSequence(Move());
}

engine::Seq ScreenArrowScrollStep::Move() {
    GameManager& gm = *GameManager::instance;
    engine::ObjRef cam = world().mainCamera();
    // Read before the slides start, since a sequence can run its first part at once and LastStep
    // needs the unmoved x: with minX -3000 and moveX -1000, a start at -2000 is the last step.
    const float startX = cam->localPosition().x;  // the camera where this step begins
    gm.ActiveOn(scrollFade);
    StartSequence(Move_SmoothStep(cam, moveX, 0, moveTime));
    StartSequence(Move_SmoothStep(scrollShadow, moveX, 0, moveTime));
    if (!anotherArrow->activeSelf()) {
        anotherArrow->setTint({1, 1, 1, 1});
        gm.ActiveOn(anotherArrow);
    }
    // Only made invisible for now: switching the object off here would stop the slides that run on
    // it.
    if (LastStep(startX)) object()->setTint({1, 1, 1, 0});
    co_await engine::Wait(moveTime);
    gm.ActiveOff(scrollFade);
    if (object()->tint().a == 0.0f) gm.ActiveOff(object());
}

engine::Seq ScreenArrowScrollStep::Move_SmoothStep(engine::ObjRef obj, float x, float y, float duration) {
    const engine::Vec3 start = obj->localPosition();
    const engine::Vec3 end = start + engine::Vec3{x, y, 0};
    float elapsed = 0;
    do {
        elapsed = std::min(elapsed + world().deltaTime(), duration);
        // A quarter of the time gives 0.0625 * 2.5 = 0.156 of the way; a zero duration jumps
        // straight to the end.
        float u = duration > 0 ? elapsed / duration : 1;
        float k = std::clamp(u * u * (3 - 2 * u), 0.0f, 1.0f);
        obj->setLocalPosition(k >= 1 ? end : start + (end - start) * k);
        co_await engine::NextFrame();
    } while (elapsed < duration);
}

}  // namespace game
