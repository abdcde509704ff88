/*
 * Each enable starts one wait, and at its end both lists are switched in a single step; until then
 * their objects keep their state.
 */
#include "game/components/OnEnableObjectOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnEnableObjectOnOff::Describe(engine::Schema<OnEnableObjectOnOff>& s) {
    s.summary("Each time its object is shown, after a delay, shows some objects and then hides others.");
    s.field("onObjects", &OnEnableObjectOnOff::onObjects);
    s.field("offObjects", &OnEnableObjectOnOff::offObjects);
    s.field("delayTime", &OnEnableObjectOnOff::delayTime);
}

void OnEnableObjectOnOff::OnEnable() {
    // shows first, then hides: an object in both lists ends hidden
    StartSequence(AfterDelay(delayTime, [this] {
        ActivateAll(onObjects);
        // If this object is itself in offObjects, it goes off only after the others have been
        // shown, and showing it again starts the delay anew.
        DeactivateAll(offObjects);
    }));
}

PORCELAIN_COMPONENT(OnEnableObjectOnOff)

}  // namespace game
