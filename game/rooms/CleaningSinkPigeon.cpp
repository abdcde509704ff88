#include "game/rooms/CleaningSinkPigeon.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"
#include "game/rooms/PigeonChirp.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

// the pigeon's beak, where the cigarette and the cigar come from and go to
static constexpr float kBeakX = -12.3f, kBeakY = 53.2f;

void CleaningSinkPigeon::Describe(engine::Schema<CleaningSinkPigeon>& s) {
    s.summary("The smoking pigeon by the cleaning sink: a click makes it flinch, the next drops a cigarette; lit with the lighter it smokes, and a last click makes it spit out a cigar.");
    s.field("nowPosition", &CleaningSinkPigeon::nowPosition);
    s.field("pigeons", &CleaningSinkPigeon::pigeons).Length(4);
    s.field("delayTime1", &CleaningSinkPigeon::delayTime1);
    s.field("cigarettes", &CleaningSinkPigeon::cigarettes).Length(2);
    s.field("cigaretteMoveTime", &CleaningSinkPigeon::cigaretteMoveTime);
    s.field("itemString", &CleaningSinkPigeon::itemString);
    s.field("delayTime2", &CleaningSinkPigeon::delayTime2);
    s.field("smoke", &CleaningSinkPigeon::smoke);
    s.field("delayTime3", &CleaningSinkPigeon::delayTime3);
    s.field("delayTime4", &CleaningSinkPigeon::delayTime4);
    s.field("cigar", &CleaningSinkPigeon::cigar);
}

void CleaningSinkPigeon::OnClick() {
    if (!InView(nowPosition)) return;
    if (IsActive(At(pigeons, 0)) && clickCount_ == 0) {
        ++clickCount_;
        StartSequence(PigeonChirp(object(), At(pigeons, 0), At(pigeons, 1)));
    } else if (IsActive(At(pigeons, 0))) {
        StartSequence(DropCigarette());
    } else if (IsActive(At(pigeons, 1)) && IsActive(At(cigarettes, 0)) && Selected(itemString)) {
        StartSequence(LightCigarette());  // the light is kept
    } else if (IsActive(At(pigeons, 2))) {
        StartSequence(SpitCigar());
    }
}

engine::Seq CleaningSinkPigeon::DropCigarette() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    Swap(At(pigeons, 1), At(pigeons, 0));
    gm->ColliderOff(object());
    co_await engine::Wait(delayTime1);

    // from the beak down to where it lies
    engine::ObjRef cig = At(cigarettes, 0);
    const engine::Vec3 p = cig->localPosition();
    SetLocalXY(cig, kBeakX, kBeakY);
    gm->ActiveOn(cig);
    StartSequence(gm->Move_SmoothStep(cig, p.x - kBeakX, p.y - kBeakY, cigaretteMoveTime));
    co_await engine::Wait(cigaretteMoveTime);
    gm->ColliderOn(object());
    gm->ScreenArrowBottom();
}

engine::Seq CleaningSinkPigeon::LightCigarette() {
    auto* gm = GameManager::instance;
    gm->ColliderOff(object());
    gm->ScreenArrowNone();
    sound::SFXPlay(sfx::kLighter);
    Swap(At(cigarettes, 1), At(cigarettes, 0));
    co_await engine::Wait(delayTime2);

    // back into the beak, lit
    gm->ActiveOff(smoke);
    StartSequence(MoveTo_SmoothStep(At(cigarettes, 1), kBeakX, kBeakY, cigaretteMoveTime));
    co_await engine::Wait(cigaretteMoveTime + delayTime3);

    Swap(At(pigeons, 2), At(pigeons, 1));
    co_await engine::Wait(delayTime4);
    gm->ColliderOn(object());
    gm->ScreenArrowBottom();
}

engine::Seq CleaningSinkPigeon::SpitCigar() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    Swap(At(pigeons, 3), At(pigeons, 2));
    gm->ColliderOff(object());
    co_await engine::Wait(delayTime1);

    const engine::Vec3 p = cigar->localPosition();
    SetLocalXY(cigar, kBeakX, kBeakY);
    gm->ColliderOff(cigar);
    gm->ActiveOn(cigar);
    StartSequence(gm->Move_SmoothStep(cigar, p.x - kBeakX, p.y - kBeakY, cigaretteMoveTime));
    co_await engine::Wait(cigaretteMoveTime);
    gm->ColliderOn(cigar);
    gm->ColliderOn(object());
    gm->ScreenArrowBottom();
}

// The first click's flinch cut short by leaving the view (the pigeon switched off, not
// destroyed): the open beak without a cigarette is the flinch's, and the pigeon rests again; in
// any state that answers clicks it gets its click area back, or it would never answer again (its
// other moves hold the arrows back, so they are not cut).
void CleaningSinkPigeon::OnDisable() {
    if (!behaviour::SwitchedOff(*this)) return;
    if (IsActive(At(pigeons, 1)) && !IsActive(At(cigarettes, 0)) && !IsActive(At(cigarettes, 1)))
        Swap(At(pigeons, 0), At(pigeons, 1));
    if (IsActive(At(pigeons, 0)) || IsActive(At(pigeons, 1)) || IsActive(At(pigeons, 2)))
        GameManager::instance->ColliderOn(object());
}

PORCELAIN_COMPONENT(CleaningSinkPigeon)

}  // namespace game
