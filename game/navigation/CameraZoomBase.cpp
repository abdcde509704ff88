/*
 * Runs the close-up shared by the zoom components: a click in the right view starts ZoomC, which
 * waits for the fade and then lets Zoom change everything in one go. Subclasses hook in through
 * BeforeBackground and SetArrows.
 */
#include "game/navigation/CameraZoomBase.h"

#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game {

void CameraZoomBase::OnClick() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->IsView(nowPosition)) StartSequence(ZoomC());
}

engine::Seq CameraZoomBase::ZoomC() {
    StartSequence(GameManager::instance->FadeIn(kFade));
    co_await engine::Wait(kFade);
    Zoom();
    if (GameManager* gm = GameManager::instance) StartSequence(gm->FadeOut(kFade));
}

void CameraZoomBase::Zoom() {
    GameManager& gm = *GameManager::instance;
    if (colliderOff) gameObject().setAreaEnabled(false);
    gm.nowPosition = changePosition;
    BeforeBackground();
    engine::Vec3 p = backGround->localPosition();
    backGround->setLocalPosition({moveX, moveY, p.z});
    engine::Vec3 s = backGround->localScale();
    backGround->setLocalScale({zoomX, zoomY, s.z});
    SetArrows();
    // The lists run in this order, so for an object in both lists of a pair the off call comes
    // last.
    for (auto& o : onObjects) gm.ActiveOn(o);
    for (auto& o : offObjects) gm.ActiveOff(o);
    for (auto& o : transparencyOnObjects) gm.TransparencyOn(o);
    for (auto& o : transparencyOffObjects) gm.TransparencyOff(o);
    for (auto& o : colliderOnObjects) gm.ColliderOn(o);
    for (auto& o : colliderOffObjects) gm.ColliderOff(o);
}

}  // namespace game
