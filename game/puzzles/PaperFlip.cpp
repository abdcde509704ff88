/*
 * Flips a two-sided sheet by shrinking the active side's x scale to zero, swapping the two objects
 * and growing the other side, with flip_ holding the sequence so that a new click can stop it
 * first.
 */
#include "game/puzzles/PaperFlip.h"

#include <cmath>

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void PaperFlip::Describe(engine::Schema<PaperFlip>& s) {
    s.summary("A sheet of paper with two sides: a click flips it with a squeeze, the shown side shrinking to nothing and the other growing in its place.");
    s.field("photos", &PaperFlip::photos).Length(2);
    s.field("delayTime", &PaperFlip::delayTime);
    s.field("flipTime", &PaperFlip::flipTime);
    s.field("sfxNumber", &PaperFlip::sfxNumber);
}

void PaperFlip::OnClick() {
    engine::ObjRef a = At(photos, 0), b = At(photos, 1);
    // Side A alone decides the direction: when it is inactive, B is taken as the side to shrink.
    const bool fromA = IsActive(a);
    if (flip_) StopSequence(flip_);  // a scale change it has started keeps running
    flip_ = fromA ? StartSequence(Flip(a, b)) : StartSequence(Flip(b, a));
    sound::SFXPlay(sfxNumber);
}

engine::Seq PaperFlip::Flip(engine::ObjRef hidden, engine::ObjRef shown) {
    auto* gm = GameManager::instance;
    co_await engine::Wait(delayTime);
    const float s = hidden->localScale().x;
    // The time follows the width left, so the speed stays even: with flipTime 0.4, a side at x
    // scale 0.5 shrinks in 0.2 seconds.
    const float shrinkTime = std::fabs(s) * flipTime;
    StartSequence(gm->ScaleChange_SmoothStep(hidden, -s, 0, shrinkTime));

    co_await engine::Wait(shrinkTime);
    gm->ActiveOff(hidden);
    gm->ActiveOn(shown);
    // The growth adds 1 to the x scale, so it has to start from 0 to end at full width.
    shown->setLocalScale({0, 1, 1});
    StartSequence(gm->ScaleChange_SmoothStep(shown, 1, 0, flipTime));

    co_await engine::Wait(flipTime);
    flip_ = {};
}

PORCELAIN_COMPONENT(PaperFlip)

}  // namespace game
