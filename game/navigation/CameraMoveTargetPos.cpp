/*
 * A click in the view nowPosition starts one sequence that waits for the fade, then switches view,
 * background, camera and arrows together before the screen fades back.
 */
#include "game/navigation/CameraMoveTargetPos.h"

#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game {

void CameraMoveTargetPos::OnClick() {
    GameManager* gm = GameManager::instance;
    if (gm && gm->IsView(nowPosition)) StartSequence(MoveToTarget());
}

engine::Seq CameraMoveTargetPos::MoveToTarget() {
    GameManager& gm = *GameManager::instance;
    StartSequence(gm.FadeIn(fadeTime));
    co_await engine::Wait(fadeTime);
    gm.nowPosition = changePosition;
    engine::ObjRef bg = gm.backGround_Restroom;
    // Only x and y are reset; keeping z leaves the background at its depth. The camera below is
    // placed the same way.
    bg->setLocalPosition({0, 0, bg->localPosition().z});
    bg->setLocalScale({1, 1, 1});
    engine::ObjRef cam = world().mainCamera();
    cam->setLocalPosition({targetX, targetY, cam->localPosition().z});
    gm.ScreenArrowByNumber(Arrow_Bottom1_Middle2_Top3_None4);
    StartSequence(gm.FadeOut(fadeTime));
}

PORCELAIN_COMPONENT(CameraMoveTargetPos)

}  // namespace game
