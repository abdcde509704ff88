/*
 * Plays the fall of one eyebrow and tells from the floor objects whether it is the first or the
 * second. The component works with a counterpart whose click object it holds in anotherButton;
 * floorEyebrows[0] being active is the sign that one is already down. The first fall ends by
 * giving clicks back, while the second goes on to bring the hand and ends by switching off
 * scriptParent.
 */
#include "game/rooms/MonaLisaEyebrow.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void MonaLisaEyebrow::Describe(engine::Schema<MonaLisaEyebrow>& s) {
    s.summary("One of the portrait's eyebrows, plucked with the tweezers: it drops to the floor; the second one down brings the portrait's hand with the ring.");
    s.field("nowPosition", &MonaLisaEyebrow::nowPosition);
    s.field("itemString", &MonaLisaEyebrow::itemString);
    s.field("anotherButton", &MonaLisaEyebrow::anotherButton);
    s.field("eyebrows", &MonaLisaEyebrow::eyebrows);
    s.field("floorEyebrows", &MonaLisaEyebrow::floorEyebrows).Length(2);
    s.field("monaLisas", &MonaLisaEyebrow::monaLisas).Length(2);
    s.field("dropEyebrowY", &MonaLisaEyebrow::dropEyebrowY);
    s.field("dropEyebrowRotateZ", &MonaLisaEyebrow::dropEyebrowRotateZ);
    s.field("dropEyebrowTime", &MonaLisaEyebrow::dropEyebrowTime);
    s.field("clearTime1", &MonaLisaEyebrow::clearTime1);
    s.field("clearTime2", &MonaLisaEyebrow::clearTime2);
    s.field("hand", &MonaLisaEyebrow::hand);
    s.field("ring", &MonaLisaEyebrow::ring);
    s.field("handMoveY", &MonaLisaEyebrow::handMoveY);
    s.field("handMoveTime", &MonaLisaEyebrow::handMoveTime);
    s.field("scriptParent", &MonaLisaEyebrow::scriptParent);
}

void MonaLisaEyebrow::OnClick() {
    // The last test keeps a fallen eyebrow from being plucked again, since Clicks(true) gives both
    // click objects their colliders back after the first fall.
    if (!InView(nowPosition) || !Selected(itemString) || !IsActive(eyebrows)) return;
    // whichever eyebrow is clicked, it is the second once one lies on the floor
    if (IsActive(At(floorEyebrows, 0))) StartSequence(SecondEyebrow());
    else StartSequence(FirstEyebrow());
}

// Both click objects change together: if the other one stayed on, it could be clicked during the
// first fall, while floorEyebrows[0] is still inactive, and would be taken for a first eyebrow
// too.
void MonaLisaEyebrow::Clicks(bool on) {
    auto* gm = GameManager::instance;
    if (on) {
        gm->ColliderOn(object());
        gm->ColliderOn(anotherButton);
    } else {
        gm->ColliderOff(object());
        gm->ColliderOff(anotherButton);
    }
}

// Starts the move and the turn side by side and returns without waiting. The callers hide the
// eyebrow after clearTime1 or clearTime2, so a value below dropEyebrowTime cuts the fall short.
void MonaLisaEyebrow::Drop() {
    auto* gm = GameManager::instance;
    StartSequence(gm->Move(eyebrows, 0, dropEyebrowY, dropEyebrowTime));
    StartSequence(gm->Rotate(eyebrows, 0, 0, dropEyebrowRotateZ, dropEyebrowTime));
}

engine::Seq MonaLisaEyebrow::FirstEyebrow() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    Clicks(false);
    Swap(At(monaLisas, 1), At(monaLisas, 0));
    sound::SFXPlay(sfx::kSuccess);
    Drop();

    co_await engine::Wait(clearTime1);

    gm->ActiveOff(eyebrows);
    gm->ActiveOn(At(floorEyebrows, 0));
    Clicks(true);
    gm->ScreenArrowBottom();
}

engine::Seq MonaLisaEyebrow::SecondEyebrow() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    Clicks(false);
    sound::SFXPlay(sfx::kSuccess);
    Drop();

    co_await engine::Wait(clearTime2);

    // the hand with the ring comes down
    gm->ActiveOff(eyebrows);
    gm->ActiveOn(At(floorEyebrows, 1));
    gm->ColliderOff(ring);
    // Displaces the hand by the opposite of the move that follows, so it ends where it was placed:
    // from y 20 with handMoveY -100 it starts at 120 and comes down to 20.
    Lower(hand, handMoveY);
    gm->ActiveOn(hand);
    StartSequence(gm->Move(hand, 0, handMoveY, handMoveTime));

    co_await engine::Wait(handMoveTime);

    gm->ColliderOn(ring);
    gm->ScreenArrowBottom();
    gm->ActiveOff(scriptParent);
}

PORCELAIN_COMPONENT(MonaLisaEyebrow)

}  // namespace game
