#include "game/navigation/FlyMoveButton.h"

#include "game/core/GameManager.h"

namespace game {

void FlyMoveButton::OnPointerDown() {
    GameManager* gm = GameManager::instance;
    FlyMoveManager2* f = fly.get();
    if (!gm || !f || !gm->IsView(nowPosition) || !f->canMove || !clear->activeSelf()) return;
    // the move belongs to the button: switching the button off stops it
    if (up) StartSequence(f->MoveUp());
    else if (down) StartSequence(f->MoveDown());
    else if (left) StartSequence(f->MoveLeft());
    else if (right) StartSequence(f->MoveRight());
}

PORCELAIN_COMPONENT(FlyMoveButton)

}  // namespace game
