#include "game/components/OnDisableActiveOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnDisableActiveOnOff::Describe(engine::Schema<OnDisableActiveOnOff>& s) {
    s.field("onObjects", &OnDisableActiveOnOff::onObjects);
    s.field("offObjects", &OnDisableActiveOnOff::offObjects);
}

void OnDisableActiveOnOff::OnDisable() {
    ActivateAll(onObjects);
    DeactivateAll(offObjects);
}

PORCELAIN_COMPONENT(OnDisableActiveOnOff)

}  // namespace game
