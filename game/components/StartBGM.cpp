/*
 * Start only sets up the delayed call; bgmNumber is read through this when the delay is over, so a
 * change made meanwhile counts.
 */
#include "game/components/StartBGM.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartBGM::Describe(engine::Schema<StartBGM>& s) {
    s.summary("When it starts, after a delay, plays a piece of music.");
    s.field("bgmNumber", &StartBGM::bgmNumber);
    s.field("delayTime", &StartBGM::delayTime);
}

void StartBGM::Start() {
    StartSequence(AfterDelay(delayTime, [this] { sound::BGMPlay(bgmNumber); }));
}

PORCELAIN_COMPONENT(StartBGM)

}  // namespace game
