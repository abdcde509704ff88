/*
 * Tilts a clicked tooth in three relative turns that add up to zero, so it ends at the angle it
 * began with. For a lower tooth they are +2, -4 and +2 degrees, which passes through +2 and -2
 * back to 0.
 */
#include "game/puzzles/TeethShake.h"

#include "game/core/GameManager.h"

namespace game {

void TeethShake::Describe(engine::Schema<TeethShake>& s) {
    s.summary("The wobble of a clicked tooth: a little tilt one way, twice as far the other way, and back, in half a second, with the tooth's click area off meanwhile.");
    s.field("nextTooth_UpTrue_DownFalse", &TeethShake::nextTooth_UpTrue_DownFalse);
    s.field("nowPosition", &TeethShake::nowPosition);
}

void TeethShake::Start() { wobble_ = nextTooth_UpTrue_DownFalse ? -kWobble : kWobble; }

void TeethShake::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(Wobble());
}

engine::Seq TeethShake::Wobble() {
    auto* gm = GameManager::instance;
    // Each turn starts from the current angle, so a second wobble must not overlap this one.
    gm->ColliderOff(object());
    StartSequence(gm->Rotate(object(), 0, 0, wobble_, kQuarter));
    co_await engine::Wait(kQuarter);
    StartSequence(gm->Rotate(object(), 0, 0, -2 * wobble_, 2 * kQuarter));
    co_await engine::Wait(2 * kQuarter);
    StartSequence(gm->Rotate(object(), 0, 0, wobble_, kQuarter));
    co_await engine::Wait(kQuarter);
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(TeethShake)

}  // namespace game
