/*
 * Turns the camera around a ring of screens and slides it to rest. A press leans the camera, a
 * click or key darkens the picture and calls CameraSort, and a delayed slide then settles on the
 * new screen. These steps write the same camera position, so a new press or key first stops the
 * sequences of both side arrows.
 */
#include "game/navigation/ScreenArrowSide.h"

#include <algorithm>
#include <cmath>

#include "engine/World.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"

namespace game {

using engine::ObjRef;
using engine::Seq;
using engine::Vec3;

int ScreenArrowSide::ScreenOf(float x) const {
    for (int i = 0; i < kRingScreens; ++i)
        if (InWindow(x, engine::kScreenWidth * i)) return i;
    return -1;
}

void ScreenArrowSide::Update() {
    if (!nav::ArrowReady(object()) || !world().input().GetKeyDown(TurnKey())) return;
    nav::Restart(OppositeArrow());
    StopAllSequences();
    StartSequence(TurnAfterKey());
    StartSequence(smoothMouseUpAs());
}

// No shown-or-fade test here: a hidden arrow has no click area and the fade cover catches
// the pointer while it is active.
void ScreenArrowSide::OnPointerDown() {
    nav::Restart(OppositeArrow());
    StopAllSequences();
    smoothMouseDown_ = StartSequence(smoothMouseDown());
}

void ScreenArrowSide::OnClick() {
    // OnPointerUp reads this flag, so the click must be delivered before the release.
    upAsTrue = true;
    StartSequence(TurnAfterClick());
}

void ScreenArrowSide::OnPointerUp() {
    if (!upAsTrue) {  // the pointer left the arrow before the release
        StopSequence(smoothMouseDown_);
        StartSequence(smoothMouseUp());
    } else {
        StartSequence(smoothMouseUpAs());
        upAsTrue = false;
    }
}

Seq ScreenArrowSide::smoothMouseDown() { return Slide(kLean * LeanDirection(), false); }
Seq ScreenArrowSide::smoothMouseUp() { return Slide(0, false); }
Seq ScreenArrowSide::smoothMouseUpAs() { return Slide(0, true); }

Seq ScreenArrowSide::Slide(float offset, bool afterTurn) {
    if (afterTurn) {
        // one frame past the turn's wait, so that CameraSort has already moved the camera
        co_await engine::Wait(kTurnFade);
        co_await engine::NextFrame();
    }
    ObjRef cam = world().mainCamera();
    const Vec3 start = cam->localPosition();
    Vec3 end = start;
    // The screen is found from where the slide begins: with smoothMove 100, a camera at 3740 is on
    // screen 1 and ends at 3840. The window's edges count, as a turn lands exactly smoothMove
    // short of the screen.
    if (int i = ScreenOf(start.x); i >= 0) end.x = engine::kScreenWidth * i + offset;
    float elapsed = 0;
    while (elapsed < kSlideTime) {
        elapsed = std::min(elapsed + world().deltaTime(), kSlideTime);
        // Fast first, slow at the end: after half the time the camera has covered sin(45 degrees)
        // = 0.71 of the way.
        float k = std::clamp(std::sin(elapsed / kSlideTime * engine::kPi / 2), 0.0f, 1.0f);
        cam->setLocalPosition(k >= 1 ? end : start + (end - start) * k);
        co_await engine::NextFrame();
    }
}

Seq ScreenArrowSide::Turn(bool leanFirst) {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    if (leanFirst) smoothMouseDown_ = StartSequence(smoothMouseDown());
    StartSequence(gm->FadeIn(kTurnFade));
    co_await engine::Wait(kTurnFade);
    // A lean still running would pull the camera back to the old screen after CameraSort.
    StopSequence(smoothMouseDown_);
    CameraSort();
    if (GameManager* now = GameManager::instance) StartSequence(now->FadeOut(kTurnFade));
}

}  // namespace game
