#include "game/puzzles/LockBookZoom.h"

#include "game/core/GameManager.h"

namespace game {

void LockBookZoom::OnEnable() {
    zoom = false;
    gameObject().setLocalScale({1, 1, 1});
    // directly: at a scene load this object may be enabled before the game manager exists
    gameObject().setAreaEnabled(true);
}

void LockBookZoom::OnClick() {
    if (!zoom) {
        gameObject().setLocalScale({kZoomScale, kZoomScale, 1});
        zoom = true;
    }
    GameManager::instance->ColliderOff(object());
}

PORCELAIN_COMPONENT(LockBookZoom)

}  // namespace game
