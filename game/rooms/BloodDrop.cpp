/*
 * Loops a drip animation until a click replaces it with the finger's entrance. Start launches the
 * loop, which starts one Drop per cycle as a sequence of its own; the click stops only the loop,
 * waits long enough for a running drop to end, and then moves the finger from the drain to the
 * pose it had in the scene. The object switches itself off at the end.
 */
#include "game/rooms/BloodDrop.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

// where the finger waits in the drain (shared with SinkFinger)
static constexpr float kDrainX = -45.2f, kDrainY = 39.6f, kDrainAngle = 109.9f;

void BloodDrop::Describe(engine::Schema<BloodDrop>& s) {
    s.summary("Blood drips from the right basin's tap until clicked: the last drop falls, a finger rises out of the drain and the dripping stops for good.");
    s.field("nowPosition", &BloodDrop::nowPosition);
    s.field("bloods", &BloodDrop::bloods).MinLength(2);
    s.field("delayTime1", &BloodDrop::delayTime1);
    s.field("bloodMoveY", &BloodDrop::bloodMoveY);
    s.field("bloodMoveTime", &BloodDrop::bloodMoveTime);
    s.field("delayTime2", &BloodDrop::delayTime2);
    s.field("fingerParent", &BloodDrop::fingerParent);
    s.field("finger", &BloodDrop::finger);
    s.field("fingerMoveTime", &BloodDrop::fingerMoveTime);
}

void BloodDrop::Start() {
    if (bloods.empty() || !GM()) return;
    // Kept before the first fall, since each fall moves this frame away and Drop has to put it
    // back.
    lastFrameStart_ = bloods.back()->localPosition();
    drip_ = StartSequence(DripLoop());
}

// Counts one delayTime1 per frame. With 4 frames a drop waits 3 of them before its fall, so it
// ends one delayTime1 before the next drop starts.
float BloodDrop::DropCycle() const { return delayTime2 + bloodMoveTime + delayTime1 * float(bloods.size()); }

engine::Seq BloodDrop::DripLoop() {
    for (;;) {
        StartSequence(Drop());
        co_await engine::Wait(DropCycle());
    }
}

engine::Seq BloodDrop::Drop() {
    auto* gm = GameManager::instance;
    const size_t n = bloods.size();
    gm->ActiveOn(bloods[0]);
    co_await engine::Wait(delayTime1);

    for (size_t i = 1; i + 1 < n; ++i) {
        Swap(bloods[i], bloods[i - 1]);
        co_await engine::Wait(delayTime1);
    }

    engine::ObjRef last = bloods[n - 1];
    last->setLocalPosition(lastFrameStart_);
    gm->ActiveOn(last);
    // With a single frame the first and the last are the same object, and this would hide the drop
    // about to fall.
    if (n >= 2) gm->ActiveOff(bloods[n - 2]);
    StartSequence(gm->Move_SpeedUp(last, 0, bloodMoveY, bloodMoveTime));
    co_await engine::Wait(bloodMoveTime);

    gm->ActiveOff(last);
    sound::SFXPlay(sfx::kBloodDrip);
    co_await engine::Wait(delayTime2);
}

void BloodDrop::OnClick() {
    if (!InView(nowPosition)) return;
    StartSequence(FingerOut());
}

engine::Seq BloodDrop::FingerOut() {
    auto* gm = GameManager::instance;
    // a drop already falling finishes
    StopSequence(drip_);
    gm->ColliderOff(object());
    gm->ScreenArrowNone();
    // A full cycle covers a drop started just before the click, so the finger does not appear
    // while blood still falls.
    co_await engine::Wait(DropCycle());

    // the finger rises out of the drain to its place and angle
    gm->ColliderOff(fingerParent);
    gm->ActiveOn(fingerParent);
    // The scene pose is read before the finger is put into the drain, because both moves below
    // take differences: from 109.9 degrees to a scene angle of 0 it turns by -109.9.
    const engine::Vec3 p = finger->localPosition();
    const float a = AngleZ(finger);
    SetLocalXY(finger, kDrainX, kDrainY);
    SetAngleZ(finger, kDrainAngle);
    gm->ActiveOn(finger);
    StartSequence(gm->Move_SmoothStep(finger, p.x - kDrainX, p.y - kDrainY, fingerMoveTime));
    StartSequence(gm->Rotate_SmoothStep(finger, 0, 0, a - kDrainAngle, fingerMoveTime));
    co_await engine::Wait(fingerMoveTime);

    gm->ColliderOn(fingerParent);
    gm->ScreenArrowBottom();
    gm->ActiveOff(object());
}

PORCELAIN_COMPONENT(BloodDrop)

}  // namespace game
