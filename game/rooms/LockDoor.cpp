/*
 * Answers a click with a text and a sound, then keeps work_ raised for waitTime seconds; OnClick
 * tests that flag, so knocks cannot overlap.
 */
#include "game/rooms/LockDoor.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void LockDoor::Describe(engine::Schema<LockDoor>& s) {
    s.summary("A locked door on the panorama: a knock says it is locked, and the door is busy for a while after each knock (knocks meanwhile are ignored).");
    s.field("textNumber", &LockDoor::textNumber);
    s.field("sfxNumber", &LockDoor::sfxNumber);
    s.field("waitTime", &LockDoor::waitTime);
}

void LockDoor::Start() { work_ = false; }

void LockDoor::OnClick() {
    // nullopt stands for the plain panorama, so a click in a close-up view does nothing.
    if (!InView(std::nullopt) || work_) return;
    StartSequence(Knock());
}

engine::Seq LockDoor::Knock() {
    work_ = true;
    Text(textNumber);
    sound::SFXPlay(sfxNumber);
    co_await engine::Wait(waitTime);
    work_ = false;
}

PORCELAIN_COMPONENT(LockDoor)

}  // namespace game
