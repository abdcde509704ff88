/*
 * One timed sequence, started without a click, lowers the head, then exchanges the levers and
 * hides the head's parent.
 */
#include "game/rooms/ToiletHeadDown.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void ToiletHeadDown::Describe(engine::Schema<ToiletHeadDown>& s) {
    s.summary("The head in cubicle 1's toilet sinks away once it is shown, and the levers swap.");
    s.field("delayTime", &ToiletHeadDown::delayTime);
    s.field("moveY", &ToiletHeadDown::moveY);
    s.field("moveTime", &ToiletHeadDown::moveTime);
    s.field("headParent", &ToiletHeadDown::headParent);
    s.field("levers", &ToiletHeadDown::levers).Length(2);
}

void ToiletHeadDown::Start() {
    // SinkAway uses the manager without a check of its own, so it is not started when there is
    // none.
    if (GM()) StartSequence(SinkAway());
}

engine::Seq ToiletHeadDown::SinkAway() {
    auto* gm = GameManager::instance;
    co_await engine::Wait(delayTime);
    // moveY is an offset: from y 100, a moveY of -50 ends at 50.
    StartSequence(gm->Move(object(), 0, moveY, moveTime));
    co_await engine::Wait(moveTime);
    Swap(At(levers, 1), At(levers, 0));
    gm->ActiveOff(headParent);
}

PORCELAIN_COMPONENT(ToiletHeadDown)

}  // namespace game
