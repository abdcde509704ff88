/*
 * Lets the state of hand decide what a click does: while it is inactive only a text appears,
 * otherwise the hand is moved and an active cheese is exchanged for reward. The hole's own
 * collider goes off first and stays off here; MouseHoleHand turns it on again after a click on the
 * hand.
 */
#include "game/rooms/MouseHole.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void MouseHole::Describe(engine::Schema<MouseHole>& s) {
    s.summary("The mouse hole in the skirting board: something breathes in it; with the hand in it, a click draws the hand back and, if the cheese was there, leaves the reward.");
    s.field("nowPosition", &MouseHole::nowPosition);
    s.field("cheese", &MouseHole::cheese);
    s.field("reward", &MouseHole::reward);
    s.field("hand", &MouseHole::hand);
    s.field("outMark", &MouseHole::outMark);
    s.field("waitMark", &MouseHole::waitMark);
}

void MouseHole::OnClick() {
    if (!InView(nowPosition)) return;
    if (!IsActive(hand)) {
        Text(5);
        return;
    }
    GameManager::instance->ColliderOff(object());
    StartSequence(HandBack());
}

engine::Seq MouseHole::HandBack() {
    auto* gm = GameManager::instance;
    if (IsActive(cheese)) {
        gm->ActiveOff(cheese);
        // The reward becomes visible before the hand has moved, so it takes no click until the
        // wait below is over.
        gm->ColliderOff(reward);
        gm->ActiveOn(reward);
    }

    gm->ColliderOff(hand);
    StartSequence(MoveTo(hand, -40.2f, -80.8f, 0.1f));

    // Tests reward itself, so one still lying there from an earlier click gets the longer wait
    // too.
    if (IsActive(reward)) {
        co_await engine::Wait(0.45);
        gm->ColliderOn(reward);
    } else {
        co_await engine::Wait(0.15);
    }
    gm->ColliderOn(hand);
    // out on the floor, the hole shut until the hand is clicked: so it is saved
    if (!outMark.isNone()) gm->ActiveOn(outMark);
    if (!waitMark.isNone()) gm->ActiveOn(waitMark);
}

PORCELAIN_COMPONENT(MouseHole)

}  // namespace game
