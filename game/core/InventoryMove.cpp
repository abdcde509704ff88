/*
 * Slides the inventory panel by one page on a click or key press, then shows the other arrow and
 * hides this one. The click area is off during the slide, which also makes Update ignore the key.
 */
#include "game/core/InventoryMove.h"

#include "engine/World.h"
#include "game/core/GameManager.h"

namespace game {

void InventoryMove::OnClick() { StartSequence(Slide()); }

void InventoryMove::Update() {
    const engine::Key k = moveX < 0 ? engine::Key::PageDown : engine::Key::PageUp;
    if (world().input().GetKeyDown(k) && gameObject().area && gameObject().area->enabled) OnClick();
}

engine::Seq InventoryMove::Slide() {
    GameManager* gm = GameManager::instance;
    if (!gm) co_return;
    gameObject().setAreaEnabled(false);
    StartSequence(gm->Move_SmoothStep(inventory, moveX, 0, moveTime));
    co_await engine::Wait(moveTime);
    arrow->SetActive(true);
    gameObject().setAreaEnabled(true);
    gameObject().SetActive(false);
}

PORCELAIN_COMPONENT(InventoryMove)

}  // namespace game
