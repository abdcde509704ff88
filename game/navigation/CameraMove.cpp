/*
 * Handles a click that counts only in the view nowPosition: it moves the camera directly, or
 * starts a sequence that darkens the screen, moves and fades back. Both ways end in Move, which
 * needs a live game manager.
 */
#include "game/navigation/CameraMove.h"

#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/navigation/Navigation.h"

namespace game {

void CameraMove::OnClick() {
    GameManager* gm = GameManager::instance;
    if (!gm || !gm->IsView(nowPosition)) return;
    if (fade) StartSequence(FadeMove());
    else Move();
    gm->nowPosition = changePosition;  // at once, before a fade has darkened the screen
    if (bgmChange) sound::BGMPlay(bgmNumber);
}

engine::Seq CameraMove::FadeMove() {
    GameManager& gm = *GameManager::instance;
    StartSequence(gm.FadeIn(fadeTime));
    co_await engine::Wait(fadeTime);
    gm.ScreenArrowByNumber(Arrow_Bottom1_Middle2_Top3_None4);
    // Comes before Move, so that the step by whole screens starts from an aligned camera.
    CameraSort();
    Move();
    StartSequence(gm.FadeOut(fadeTime));
}

void CameraMove::Move() { GameManager::instance->CameraMove(float(moveX), float(moveY)); }

void CameraMove::CameraSort() {
    nav::Restart(nav::ScreenArrow(2));
    nav::Restart(nav::ScreenArrow(3));
    engine::ObjRef cam = world().mainCamera();
    const engine::Vec3 p = cam->localPosition();
    for (int i = 0; i < 4; ++i) {
        float x = engine::kScreenWidth * i;
        // Snaps only within 100 units of one of the first four screens. With a width of 3840, an x
        // of 3900 becomes 3840, while 2000 stays as it is.
        if (x - 100 <= cam->localPosition().x && cam->localPosition().x <= x + 100) cam->setLocalPosition({x, p.y, p.z});
    }
}

PORCELAIN_COMPONENT(CameraMove)

}  // namespace game
