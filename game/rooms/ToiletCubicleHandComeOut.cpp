/*
 * A click moves the hand to a fixed place with both colliders off, then switches them on again.
 * Nothing records that the hand is out: a later click runs the sequence again, but the difference
 * to the target is then 0 and the hand stays where it is.
 */
#include "game/rooms/ToiletCubicleHandComeOut.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void ToiletCubicleHandComeOut::Describe(engine::Schema<ToiletCubicleHandComeOut>& s) {
    s.summary("The hand under cubicle 1's door slides out to its place; neither it nor its trigger takes clicks while it moves.");
    s.field("nowPosition", &ToiletCubicleHandComeOut::nowPosition);
    s.field("hand", &ToiletCubicleHandComeOut::hand);
    s.field("targetX", &ToiletCubicleHandComeOut::targetX);
    s.field("targetY", &ToiletCubicleHandComeOut::targetY);
    s.field("moveTime", &ToiletCubicleHandComeOut::moveTime);
}

void ToiletCubicleHandComeOut::OnClick() {
    if (!InView(nowPosition)) return;
    StartSequence(ComeOut());
}

engine::Seq ToiletCubicleHandComeOut::ComeOut() {
    auto* gm = GameManager::instance;
    // Off before the move starts, so a second click cannot start another move of the same hand.
    gm->ColliderOff(hand);
    gm->ColliderOff(object());
    StartSequence(MoveTo(hand, targetX, targetY, moveTime));
    co_await engine::Wait(moveTime);
    gm->ColliderOn(hand);
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(ToiletCubicleHandComeOut)

}  // namespace game
