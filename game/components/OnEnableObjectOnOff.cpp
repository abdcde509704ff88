#include "game/components/OnEnableObjectOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnEnableObjectOnOff::Describe(engine::Schema<OnEnableObjectOnOff>& s) {
    s.field("onObjects", &OnEnableObjectOnOff::onObjects);
    s.field("offObjects", &OnEnableObjectOnOff::offObjects);
    s.field("delayTime", &OnEnableObjectOnOff::delayTime);
}

void OnEnableObjectOnOff::OnEnable() {
    // shows first, then hides: an object in both lists ends hidden
    StartSequence(AfterDelay(delayTime, [this] {
        ActivateAll(onObjects);
        DeactivateAll(offObjects);
    }));
}

PORCELAIN_COMPONENT(OnEnableObjectOnOff)

}  // namespace game
