/*
 * Fits the camera's viewport to a 16:9 picture. Awake keeps the original rectangle, and Update
 * recomputes from it when the screen size changes.
 */
#include "game/persistence/CameraResolution.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace game {

CameraResolution::Viewport CameraResolution::Letterbox(int screenWidth, int screenHeight, Viewport base) {
    if (screenWidth <= 0 || screenHeight <= 0) return base;
    // Relative aspect: 1024 x 768 gives 0.75, so h is 0.75 and y 0.125; 2560 x 1080 gives about
    // 1.33, so w is 0.75 and x 0.125.
    const float a = (float(screenWidth) / float(screenHeight)) / 1.7777778f;
    Viewport v = base;
    if (a < 1) {
        v.h = a;
        v.y = (1 - a) / 2;
    } else {
        v.w = 1 / a;
        v.x = (1 - 1 / a) / 2;
    }
    return v;
}

void CameraResolution::Awake() {
    if (auto& c = gameObject().camera) base_ = {c->viewportX, c->viewportY, c->viewportW, c->viewportH};
    else engine::LogOnce("CameraResolution on \"" + gameObject().path() + "\", which is not a camera");
    Apply();
}

void CameraResolution::Update() {
    if (world().screenWidth() != appliedW_ || world().screenHeight() != appliedH_) Apply();
}

void CameraResolution::Apply() {
    // Recorded before the camera test, so an object without a camera does not retry every frame.
    appliedW_ = world().screenWidth();
    appliedH_ = world().screenHeight();
    auto& c = gameObject().camera;
    if (!c) return;
    Viewport v = Letterbox(appliedW_, appliedH_, base_);
    c->viewportX = v.x;
    c->viewportY = v.y;
    c->viewportW = v.w;
    c->viewportH = v.h;
}

PORCELAIN_COMPONENT(CameraResolution)

}  // namespace game
