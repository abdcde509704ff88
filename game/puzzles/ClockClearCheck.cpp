#include "game/puzzles/ClockClearCheck.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void ClockClearCheck::Describe(engine::Schema<ClockClearCheck>& s) {
    s.summary("The clock's check: when a press on its object is released, and after `delayTime`, the hands are compared with their answer angles; all within `gap` opens the clock.");
    s.field("hands", &ClockClearCheck::hands);
    s.field("answerZ", &ClockClearCheck::answerZ);
    s.field("delayTime", &ClockClearCheck::delayTime);
    s.field("gap", &ClockClearCheck::gap);
    s.field("clearOnObjects", &ClockClearCheck::clearOnObjects);
    s.field("clearOffObjects", &ClockClearCheck::clearOffObjects);
    s.field("lockClear", &ClockClearCheck::lockClear);
}

void ClockClearCheck::OnPointerUp() {
    if (!lockClear.isNone() && !IsActive(lockClear)) return;
    StartSequence(Check());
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
    if (!AllHandsRight()) co_return;
    sound::SFXPlay(sfx::kClockStrikes);
    ActivateAll(clearOnObjects);
    DeactivateAll(clearOffObjects);
}

PORCELAIN_COMPONENT(ClockClearCheck)

}  // namespace game
