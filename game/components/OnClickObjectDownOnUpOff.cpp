/*
 * The press activates the objects in `onObjects` and the release deactivates the same list. No
 * earlier state is remembered, so an object already active before the press is hidden by the
 * release.
 */
#include "game/components/OnClickObjectDownOnUpOff.h"

#include "game/components/Behaviour.h"

namespace game {

void OnClickObjectDownOnUpOff::Describe(engine::Schema<OnClickObjectDownOnUpOff>& s) {
    s.summary("Shows objects while the pointer is pressed on this one.");
    s.field("onObjects", &OnClickObjectDownOnUpOff::onObjects);
}

void OnClickObjectDownOnUpOff::OnPointerDown() { behaviour::ActivateAll(onObjects); }
void OnClickObjectDownOnUpOff::OnPointerUp() { behaviour::DeactivateAll(onObjects); }

PORCELAIN_COMPONENT(OnClickObjectDownOnUpOff)

}  // namespace game
