/*
 * One callback after the delay switches both lists, with no wait between hiding and showing. The
 * lists are read then, through this, so changes made to them during the delay are taken in.
 */
#include "game/components/StartObjectOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartObjectOnOff::Describe(engine::Schema<StartObjectOnOff>& s) {
    s.summary("When it starts, after a delay, hides some objects and then shows others.");
    s.field("onObjects", &StartObjectOnOff::onObjects);
    s.field("offObjects", &StartObjectOnOff::offObjects);
    s.field("delayTime", &StartObjectOnOff::delayTime);
}

void StartObjectOnOff::Start() {
    // hides first, then shows: an object in both lists ends shown
    StartSequence(AfterDelay(delayTime, [this] {
        DeactivateAll(offObjects);
        ActivateAll(onObjects);
    }));
}

PORCELAIN_COMPONENT(StartObjectOnOff)

}  // namespace game
