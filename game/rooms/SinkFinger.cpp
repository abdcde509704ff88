/*
 * A click with the right item starts one timed sequence that carries the whole exchange, from the
 * ring to the beetle. Moves and turns are started without being awaited, so the waits between them
 * set the pace and must cover their durations.
 */
#include "game/rooms/SinkFinger.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

// where the finger waits in the drain (shared with BloodDrop)
static constexpr float kDrainX = -45.2f, kDrainY = 39.6f, kDrainAngle = 109.9f;

void SinkFinger::Describe(engine::Schema<SinkFinger>& s) {
    s.summary("The finger out of the drain takes the ring: it sinks back, and a beetle climbs out in its place.");
    s.field("nowPosition", &SinkFinger::nowPosition);
    s.field("itemString", &SinkFinger::itemString);
    s.field("finger", &SinkFinger::finger);
    s.field("ring", &SinkFinger::ring);
    s.field("delayTime1", &SinkFinger::delayTime1);
    s.field("moveTime", &SinkFinger::moveTime);
    s.field("delayTime2", &SinkFinger::delayTime2);
    s.field("insectParent", &SinkFinger::insectParent);
    s.field("insect", &SinkFinger::insect);
    s.field("insectMoveTime", &SinkFinger::insectMoveTime);
    s.field("delayTime3", &SinkFinger::delayTime3);
}

void SinkFinger::OnClick() {
    if (!InView(nowPosition) || !Selected(itemString)) return;
    StartSequence(TakeRing());
}

engine::Seq SinkFinger::TakeRing() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    gm->ActiveOn(ring);
    gm->useItem();
    sound::SFXPlay(sfx::kSuccess);
    co_await engine::Wait(delayTime1);

    // back into the drain
    StartSequence(MoveTo_SmoothStep(finger, kDrainX, kDrainY, moveTime));
    // The turn is a difference, not an end angle: from 90 it is 19.9. AngleZ lies in [0, 360), so
    // from 350 it is -240.1.
    StartSequence(gm->Rotate_SmoothStep(finger, 0, 0, kDrainAngle - AngleZ(finger), moveTime));
    co_await engine::Wait(moveTime + delayTime2);

    // the beetle climbs out: from local y 28.3 to 18.5
    gm->ActiveOff(finger);
    // The parent's collider stays off until the beetle is out and delayTime3 has passed.
    gm->ColliderOff(insectParent);
    gm->ActiveOn(insectParent);
    // Placed at its start height before it is shown, so it does not appear elsewhere first.
    SetLocalY(insect, 28.3f);
    gm->ActiveOn(insect);
    // The move is an offset too: 28.3 - 9.8 = 18.5.
    StartSequence(gm->Move_SmoothStep(insect, 0, -9.8f, insectMoveTime));
    co_await engine::Wait(insectMoveTime);

    gm->ScreenArrowBottom();
    co_await engine::Wait(delayTime3);

    gm->ColliderOn(insectParent);
    gm->ActiveOff(object());
}

PORCELAIN_COMPONENT(SinkFinger)

}  // namespace game
