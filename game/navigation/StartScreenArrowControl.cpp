/*
 * Waits delayTime in a sequence, then passes the one chosen mode to the GameManager, which is
 * looked up only after the wait; without one, nothing is changed.
 */
#include "game/navigation/StartScreenArrowControl.h"

#include "game/core/GameManager.h"

namespace game {

void StartScreenArrowControl::Start() { StartSequence(SetArrows()); }

engine::Seq StartScreenArrowControl::SetArrows() {
    co_await engine::Wait(delayTime);
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    if (bottom) gm->ScreenArrowBottom();
    else if (top) gm->ScreenArrowTop();
    else if (middle) gm->ScreenArrowMiddle();
    else if (none) gm->ScreenArrowNone();
}

PORCELAIN_COMPONENT(StartScreenArrowControl)

}  // namespace game
