/*
 * Works in two clicks, with the active state of fire as the memory between them: the first, made
 * with itemString selected, switches it on, and the next one burns the canvas. Both sequences turn
 * the collider off while they run, so a click cannot start another one halfway.
 */
#include "game/rooms/MonaLisaCigar.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void MonaLisaCigar::Describe(engine::Schema<MonaLisaCigar>& s) {
    s.summary("The portrait's cigar: the lighter lights it, and a click on the lit cigar lets it burn through the canvas, which falls away.");
    s.field("nowPosition", &MonaLisaCigar::nowPosition);
    s.field("itemString", &MonaLisaCigar::itemString);
    s.field("fire", &MonaLisaCigar::fire);
    s.field("ashesParent", &MonaLisaCigar::ashesParent);
    s.field("ashes", &MonaLisaCigar::ashes);
    s.field("delayTime1", &MonaLisaCigar::delayTime1);
    s.field("ashesMask", &MonaLisaCigar::ashesMask);
    s.field("burnTime", &MonaLisaCigar::burnTime);
    s.field("offObjects", &MonaLisaCigar::offObjects);
    s.field("lastOffObject", &MonaLisaCigar::lastOffObject);
}

void MonaLisaCigar::OnClick() {
    if (!InView(nowPosition)) return;
    // Once fire is active the selection no longer matters: the second branch runs with or without
    // the item.
    if (Selected(itemString) && !IsActive(fire)) StartSequence(Light());  // the lighter is kept
    else if (IsActive(fire)) StartSequence(Burn());
}

engine::Seq MonaLisaCigar::Light() {
    auto* gm = GameManager::instance;
    gm->ColliderOff(object());
    sound::SFXPlay(sfx::kSuccess);
    gm->ActiveOn(fire);
    co_await engine::Wait(sound::SFXLength(sfx::kLighter));
    gm->ColliderOn(object());
}

engine::Seq MonaLisaCigar::Burn() {
    auto* gm = GameManager::instance;
    gm->ColliderOff(object());
    gm->ScreenArrowNone();
    sound::SFXPlay(sfx::kLighter);
    gm->ActiveOff(fire);
    gm->ActiveOn(ashesParent);
    // burnTime has to exceed delayTime1, or this duration is not positive. With 3 and 1, ashes
    // grows from second 0 to 2, ashesMask from 1 to 3, and the wait below ends at 4.
    StartSequence(gm->ScaleChange(ashes, 2400, 2400, burnTime - delayTime1));
    co_await engine::Wait(delayTime1);

    StartSequence(gm->ScaleChange(ashesMask, 2400, 2400, burnTime - delayTime1));
    co_await engine::Wait(burnTime);

    gm->ScreenArrowBottom();
    for (engine::ObjRef o : offObjects) gm->ActiveOff(o);
    gm->ColliderOn(object());
    // Switched off last, when the arrow and the collider are already restored and no step is left
    // to run.
    gm->ActiveOff(lastOffObject);
}

PORCELAIN_COMPONENT(MonaLisaCigar)

}  // namespace game
