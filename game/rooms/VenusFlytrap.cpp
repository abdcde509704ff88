#include "game/rooms/VenusFlytrap.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void VenusFlytrap::OnClick() {
    // only the open head of this member's side takes the insect
    if (!InView(nowPosition) || !Selected(itemString) || !IsActive(At(FedHeads(), 1))) return;
    StartSequence(Feed());
}

engine::Seq VenusFlytrap::Feed() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfx::kSuccess);
    gm->useItem();
    gm->ScreenArrowNone();
    gm->ActiveOn(fed);
    co_await engine::Wait(delayTime1);

    // the fed head closes on it
    Swap(At(FedHeads(), 0), At(FedHeads(), 1));
    gm->ActiveOff(fed);
    co_await engine::Wait(delayTime2);

    // the other head opens
    Swap(At(OtherHeads(), 1), At(OtherHeads(), 0));
    gm->ActiveOn(shownAtEnd);
    gm->ScreenArrowBottom();
}

}  // namespace game
