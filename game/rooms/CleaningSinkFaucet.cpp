/*
 * Steps through four faucet pictures, using the active one as the state. The first takes the item
 * and leads to the second, whose click starts the water; the last two answer no click. RunWater
 * does the change of view and the filled sink in the dark between its two fades.
 */
#include "game/rooms/CleaningSinkFaucet.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void CleaningSinkFaucet::Describe(engine::Schema<CleaningSinkFaucet>& s) {
    s.summary("The cleaning sink's faucet: it has no handle until the handle is given; then it runs, and under a long fade the water fills the sink and the player is back in cubicle 4.");
    s.field("nowPosition", &CleaningSinkFaucet::nowPosition);
    s.field("itemString", &CleaningSinkFaucet::itemString);
    s.field("faucets", &CleaningSinkFaucet::faucets).Length(4);
    s.field("cleaningSinkZoom", &CleaningSinkFaucet::cleaningSinkZoom);
}

void CleaningSinkFaucet::OnClick() {
    if (!InView(nowPosition)) return;
    if (IsActive(At(faucets, 0))) {
        if (Selected(itemString)) StartSequence(FitHandle());
        else Text(7);
    } else if (IsActive(At(faucets, 1))) {
        StartSequence(RunWater());
    }
}

engine::Seq CleaningSinkFaucet::FitHandle() {
    auto* gm = GameManager::instance;
    // With the collider off for 0.35 seconds, a quick second click cannot start the water while
    // the handle is being fitted.
    gm->ColliderOff(object());
    Swap(At(faucets, 1), At(faucets, 0));
    sound::SFXPlay(sfx::kSuccess);
    gm->useItem();
    co_await engine::Wait(0.35);
    gm->ColliderOn(object());
}

engine::Seq CleaningSinkFaucet::RunWater() {
    auto* gm = GameManager::instance;
    gm->ColliderOff(object());
    Swap(At(faucets, 2), At(faucets, 1));
    sound::SFXPlay(sfx::kTapGushes);
    gm->ScreenArrowNone();
    co_await engine::Wait(2.5);

    StartSequence(gm->FadeIn(3));
    co_await engine::Wait(3);

    // The fade-in has had its 3 seconds here, so the picture, view and background can change
    // unseen.
    gm->ColliderOn(object());
    Swap(At(faucets, 3), At(faucets, 2));
    gm->nowPosition = "Toilet Cubicle 4";
    BackgroundTo(-2178, 240, 0, 1.5f);
    gm->ColliderOn(cleaningSinkZoom);
    gm->ScreenArrowBottom();
    // Holds the dark for another 3 seconds, so the picture starts to return 8.5 seconds after the
    // click.
    co_await engine::Wait(3);

    StartSequence(gm->FadeOut(3));
}

PORCELAIN_COMPONENT(CleaningSinkFaucet)

}  // namespace game
