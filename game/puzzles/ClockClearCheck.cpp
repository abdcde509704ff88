#include "game/puzzles/ClockClearCheck.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/components/Behaviour.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void ClockClearCheck::Describe(engine::Schema<ClockClearCheck>& s) {
    s.summary("The clock's check: when a press on its object is released, and after `delayTime`, the hands are compared with their answer angles; all within `gap` opens the clock. Switched off while a hand is held or the check waits, it checks at once.");
    s.field("hands", &ClockClearCheck::hands);
    s.field("answerZ", &ClockClearCheck::answerZ);
    s.field("delayTime", &ClockClearCheck::delayTime);
    s.field("gap", &ClockClearCheck::gap);
    s.field("clearOnObjects", &ClockClearCheck::clearOnObjects);
    s.field("clearOffObjects", &ClockClearCheck::clearOffObjects);
    s.field("lockClear", &ClockClearCheck::lockClear);
}

void ClockClearCheck::OnPointerDown() { held_ = true; }

void ClockClearCheck::OnPointerUp() {
    held_ = false;
    if (!lockClear.isNone() && !IsActive(lockClear)) return;
    ++waiting_;
    StartSequence(Check());
}

// The check's wait stopped with the hand, or the press never got its release: the hands stand on
// their steps now (the snap's own component comes first on the hand and settles it at once), so
// the check is made now, as it would have been a moment later.
void ClockClearCheck::OnDisable() {
    if (!(held_ || waiting_) || !behaviour::SwitchedOff(*this)) return;
    const bool due = waiting_ > 0 || (held_ && (lockClear.isNone() || IsActive(lockClear)));
    held_ = false;
    waiting_ = 0;
    if (due) Open();
}

bool ClockClearCheck::AllHandsRight() const {
    if (answerZ.size() < hands.size()) engine::LogOnce("clock \"" + gameObject().path() + "\" has hands without an answer");
    int count = 0;
    for (size_t i = 0; i < hands.size() && i < answerZ.size(); ++i) {
        const float z = hands[i]->localEulerAngles().z;
        if (z >= answerZ[i] - gap && z <= answerZ[i] + gap) ++count;
    }
    return count == int(hands.size());
}

engine::Seq ClockClearCheck::Check() {
    co_await engine::Wait(delayTime);
    --waiting_;
    if (Open()) sound::SFXPlay(sfx::kClockStrikes);
}

bool ClockClearCheck::Open() {
    if (!AllHandsRight()) return false;
    ActivateAll(clearOnObjects);
    DeactivateAll(clearOffObjects);
    return true;
}

PORCELAIN_COMPONENT(ClockClearCheck)

}  // namespace game
