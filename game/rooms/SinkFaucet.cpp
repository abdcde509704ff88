#include "game/rooms/SinkFaucet.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void SinkFaucet::Describe(engine::Schema<SinkFaucet>& s) {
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
