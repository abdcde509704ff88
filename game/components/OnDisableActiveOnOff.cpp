/*
 * Disabling this object activates one list and then deactivates the other, so an object in both
 * ends hidden. Both happen within the call, since a delayed sequence would stop with the object.
 */
#include "game/components/OnDisableActiveOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnDisableActiveOnOff::Describe(engine::Schema<OnDisableActiveOnOff>& s) {
    s.summary("Each time its object is hidden, shows some objects and then hides others.");
    s.field("onObjects", &OnDisableActiveOnOff::onObjects);
    s.field("offObjects", &OnDisableActiveOnOff::offObjects);
}

void OnDisableActiveOnOff::OnDisable() {
    ActivateAll(onObjects);
    DeactivateAll(offObjects);
}

PORCELAIN_COMPONENT(OnDisableActiveOnOff)

}  // namespace game
