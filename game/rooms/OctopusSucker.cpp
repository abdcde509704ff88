/*
 * Steps a sucker through its looks and tests after each step whether the whole answer shows. A
 * click runs Squash, which changes the look first, then checks answers and, if all are active,
 * starts Solve beside the scale animation. No index is stored: the active objects themselves are
 * the state. The two target scales are taken once in Start, so an interrupted squash does not
 * shift the size that later ones aim for.
 */
#include "game/rooms/OctopusSucker.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void OctopusSucker::Describe(engine::Schema<OctopusSucker>& s) {
    s.summary("One sucker of the octopus's arm: each click squashes it to its next look; when the answer shows, the view returns to the cleaning sink and a pigeon rises.");
    s.field("nowPosition", &OctopusSucker::nowPosition);
    s.field("suckers", &OctopusSucker::suckers).MinLength(1);
    s.field("schaleChangeTime", &OctopusSucker::schaleChangeTime);
    s.field("answers", &OctopusSucker::answers).MinLength(1);
    s.field("delayTime1", &OctopusSucker::delayTime1);
    s.field("faucets", &OctopusSucker::faucets).Length(2);
    s.field("delayTime2", &OctopusSucker::delayTime2);
    s.field("pigeon", &OctopusSucker::pigeon);
    s.field("pigeonMoveTime", &OctopusSucker::pigeonMoveTime);
}

void OctopusSucker::Start() {
    scale_ = gameObject().localScale().x;
    squashed_ = 0.9f * scale_;
}

void OctopusSucker::OnClick() {
    if (!InView(nowPosition)) return;
    StartSequence(Squash());
}

// The look after the highest one shown; with none shown the sucker counts as showing its last.
void OctopusSucker::NextLook() {
    const size_t n = suckers.size();
    if (n == 0) return;
    size_t current = n - 1;
    // The test comes before the decrement, so the body sees n - 1 down to 0 and no wrapped value
    // of the unsigned i.
    for (size_t i = n; i-- > 0;)
        if (IsActive(suckers[i])) {
            current = i;
            break;
        }
    // The modulo closes the cycle: with three looks and the last one active, (2 + 1) % 3 gives 0,
    // the first.
    GameManager::instance->ActiveOn(suckers[(current + 1) % n]);
    GameManager::instance->ActiveOff(suckers[current]);
}

engine::Seq OctopusSucker::Squash() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfx::kSuckerPop);
    NextLook();
    // AllActive is true for an empty list, so without the first test a sucker with no answers
    // would solve on each click.
    if (!answers.empty() && AllActive(answers)) StartSequence(Solve());

    // a new click takes over the squash of an earlier one; each half starts from the scale now
    if (IsRunning(squash_)) StopSequence(squash_);
    float x = gameObject().localScale().x;
    // ScaleChange takes a difference, not a target. From scale 1 this asks for 0.9 - 1 = -0.1; a
    // click that finds the sucker at 0.95 asks for -0.05 and still aims at 0.9.
    engine::SeqHandle mine = squash_ = StartSequence(gm->ScaleChange(object(), squashed_ - x, squashed_ - x, schaleChangeTime));
    co_await engine::Wait(schaleChangeTime);

    x = gameObject().localScale().x;
    mine = squash_ = StartSequence(gm->ScaleChange(object(), scale_ - x, scale_ - x, schaleChangeTime));
    co_await engine::Wait(schaleChangeTime);
    // a newer click's animation keeps its handle
    if (squash_.id == mine.id) squash_ = {};
}

engine::Seq OctopusSucker::Solve() {
    auto* gm = GameManager::instance;
    gm->ClearEffect();
    // The view's name changes before the picture does, so during delayTime1 a sucker that belongs
    // to another view no longer answers clicks.
    gm->nowPosition = "Cleaning Sink";
    gm->ScreenArrowNone();
    co_await engine::Wait(delayTime1);

    StartSequence(gm->FadeIn(0.15f));
    co_await engine::Wait(0.15);

    CameraToX(4595.5f);
    BackgroundTo(-7840, 680, 2.8f);
    Swap(At(faucets, 1), At(faucets, 0));
    StartSequence(gm->FadeOut(0.15f));
    co_await engine::Wait(delayTime2 + 0.15);

    // a pigeon rises out of the sink
    Lower(pigeon, 105);
    // No clicks during the rise. The 105 it was lowered by equals the move below, so it ends at
    // its placed height.
    gm->ColliderOff(pigeon);
    gm->ActiveOn(pigeon);
    StartSequence(gm->Move_SmoothStep(pigeon, 0, 105, pigeonMoveTime));
    co_await engine::Wait(pigeonMoveTime);

    gm->ColliderOn(pigeon);
    gm->ScreenArrowBottom();
}

PORCELAIN_COMPONENT(OctopusSucker)

}  // namespace game
