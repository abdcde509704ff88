/*
 * Uses the active one of five pigeon pictures as the state: the waiting one chirps or is fed, the
 * fed one flies off, and the others ignore clicks. Feeding and chirping come back to a clickable
 * picture, while the flight ends on the landed one for good. OnDisable repairs whichever short
 * sequence was interrupted.
 */
#include "game/rooms/CleaningSinkPigeon2.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"
#include "game/rooms/PigeonChirp.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void CleaningSinkPigeon2::Describe(engine::Schema<CleaningSinkPigeon2>& s) {
    s.summary("The other pigeon by the cleaning sink: it chirps at every click until it is fed the earthworm; fed, a click sends it flying to its perch.");
    s.field("nowPosition", &CleaningSinkPigeon2::nowPosition);
    s.field("itemString", &CleaningSinkPigeon2::itemString);
    s.field("pigeons", &CleaningSinkPigeon2::pigeons).Length(5);
    s.field("flyTime", &CleaningSinkPigeon2::flyTime);
    s.field("wrongItemTextNumber", &CleaningSinkPigeon2::wrongItemTextNumber);
    s.field("selfBubble", &CleaningSinkPigeon2::selfBubble);
    s.field("selfBubbleImageNumber", &CleaningSinkPigeon2::selfBubbleImageNumber);
}

void CleaningSinkPigeon2::OnClick() {
    if (!InView(nowPosition)) return;
    if (IsActive(At(pigeons, 0))) {
        if (Selected(itemString)) StartSequence(Feed());
        else Chirp();
    } else if (IsActive(At(pigeons, 2))) {
        StartSequence(FlyOff());
    }
}

void CleaningSinkPigeon2::Chirp() {
    StartSequence(PigeonChirp(object(), At(pigeons, 0), At(pigeons, 1)));
    // The refusal text needs some item to be selected; the right one never gets here, since
    // OnClick feeds it instead. With empty hands the pigeon only chirps, plus the thought bubble
    // if selfBubble is set.
    if (GameManager::instance->inventory.inventorySelectString && wrongItemTextNumber != 0) Text(wrongItemTextNumber);
    if (selfBubble) GameManager::instance->SelfThoughtSpeechBubble(selfBubbleImageNumber);
}

engine::Seq CleaningSinkPigeon2::Feed() {
    auto* gm = GameManager::instance;
    // Blocks clicks for 0.35 seconds, so that the click that feeds the pigeon is not followed at
    // once by one that sends it off.
    gm->ColliderOff(object());
    gm->useItem();
    sound::SFXPlay(sfx::kSuccess);
    Swap(At(pigeons, 2), At(pigeons, 0));
    co_await engine::Wait(0.35);
    gm->ColliderOn(object());
}

engine::Seq CleaningSinkPigeon2::FlyOff() {
    auto* gm = GameManager::instance;
    engine::ObjRef flying = At(pigeons, 3), landed = At(pigeons, 4);
    gm->ScreenArrowNone();
    sound::SFXPlay(sfx::kPigeonTakesOff);
    // The collider can stay on during the flight: with the fed picture off, no branch of OnClick
    // matches any more.
    Swap(flying, At(pigeons, 2));
    // The landed picture's own place is the target of the flight, so the exchange of pictures
    // afterwards shows no jump.
    const engine::Vec3 perch = landed->localPosition();
    StartSequence(MoveTo(flying, perch.x, perch.y, flyTime));
    co_await engine::Wait(flyTime);
    Swap(landed, flying);
    gm->ScreenArrowBottom();
}

// A chirp or a feeding cut short by leaving the view (the pigeon switched off, not destroyed):
// the pigeon as it rests, and clickable, or it would never answer again.
void CleaningSinkPigeon2::OnDisable() {
    if (!behaviour::SwitchedOff(*this)) return;
    if (IsActive(At(pigeons, 1))) Swap(At(pigeons, 0), At(pigeons, 1));
    // The flying and landed states are left out, as they have no click to answer.
    if (IsActive(At(pigeons, 0)) || IsActive(At(pigeons, 2))) GameManager::instance->ColliderOn(object());
}

PORCELAIN_COMPONENT(CleaningSinkPigeon2)

}  // namespace game
