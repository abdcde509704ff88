/*
 * Turns the knob one way and back on a click, with the optional text and sound at the start. The
 * object's own collider is off for the whole 0.6 s, so a second click cannot add its turn to the
 * first.
 */
#include "game/rooms/LockDoorHandle.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void LockDoorHandle::Describe(engine::Schema<LockDoorHandle>& s) {
    s.summary("A door handle that rattles (with a text and a sound where configured) unless its item is selected; with the item selected it does not react.");
    s.field("nowPosition", &LockDoorHandle::nowPosition);
    s.field("itemString", &LockDoorHandle::itemString);
    s.field("doorknob", &LockDoorHandle::doorknob);
    s.field("sfxNumber", &LockDoorHandle::sfxNumber);
    s.field("textNumber", &LockDoorHandle::textNumber);
}

void LockDoorHandle::OnClick() {
    if (!InView(nowPosition) || !gameObject().activeSelf() || Selected(itemString)) return;
    StartSequence(Rattle());
}

engine::Seq LockDoorHandle::Rattle() {
    auto* gm = GameManager::instance;
    if (textNumber != 0) Text(textNumber);
    gm->ColliderOff(object());
    if (sfxNumber != 0) sound::SFXPlay(sfxNumber);
    StartSequence(gm->Rotate(doorknob, 0, 0, -40, 0.3f));
    co_await engine::Wait(0.3);
    // The +40 undoes the -40, which leaves the knob at its starting angle. Change both together,
    // or the knob drifts further with each click.
    StartSequence(gm->Rotate(doorknob, 0, 0, 40, 0.3f));
    co_await engine::Wait(0.3);
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(LockDoorHandle)

}  // namespace game
