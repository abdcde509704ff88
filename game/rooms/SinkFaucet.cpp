/*
 * Each tap object answers its own click by showing its counterpart and hiding itself, so which of
 * the two is active is the whole open or shut state.
 */
#include "game/rooms/SinkFaucet.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

// An unset blood, finger or insect field counts as not active, so it does not block the tap.
void SinkFaucet::Describe(engine::Schema<SinkFaucet>& s) {
    s.summary("The tap of the right basin (two objects, open and shut, each naming the other): a click turns it, but not while blood, the finger or the beetle are in the basin.");
    s.field("nowPosition", &SinkFaucet::nowPosition);
    s.field("anotherFaucet", &SinkFaucet::anotherFaucet);
    s.field("blood", &SinkFaucet::blood);
    s.field("finger", &SinkFaucet::finger);
    s.field("insect", &SinkFaucet::insect);
}

void SinkFaucet::OnClick() {
    if (!InView(nowPosition)) return;
    if (IsActive(blood) || IsActive(finger) || IsActive(insect)) return;
    sound::SFXPlay(sfx::kKnobTurn);
    Swap(anotherFaucet, object());
}

PORCELAIN_COMPONENT(SinkFaucet)

}  // namespace game
