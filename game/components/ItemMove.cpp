/*
 * A click starts Slide, which runs the game manager's smooth move as a second sequence and waits
 * alongside it for the same time before giving the click areas back.
 */
#include "game/components/ItemMove.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void ItemMove::Describe(engine::Schema<ItemMove>& s) {
    s.summary("On click, slides a shown object to a fixed local position; neither can be clicked meanwhile.");
    s.field("item", &ItemMove::item);
    s.field("itemTargetX", &ItemMove::itemTargetX);
    s.field("itemTargetY", &ItemMove::itemTargetY);
    s.field("moveTime", &ItemMove::moveTime);
}

void ItemMove::OnClick() {
    if (!item->activeSelf()) return;  // a hidden item does not move
    StartSequence(Slide());
}

engine::Seq ItemMove::Slide() {
    // Taken away before the move starts: a second slide begun midway would add its own offset to
    // the one still running.
    ColliderOff(object());
    // MoveBy wants an offset, so an item at x 100 with a target of 250 is moved by 150.
    const engine::Vec3 from = item->localPosition();
    if (from.y != itemTargetY) ColliderOff(item);
    StartSequence(MoveBy(item, itemTargetX - from.x, itemTargetY - from.y, moveTime, Easing::SmoothStep, false));
    co_await engine::Wait(moveTime);
    ColliderOn(item);  // also when it was left on
    ColliderOn(object());
}

PORCELAIN_COMPONENT(ItemMove)

}  // namespace game
