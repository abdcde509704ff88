/*
 * Hands the whole onObjects list to ActivateAll on enter and to DeactivateAll on exit; no earlier
 * state is remembered, so objects already on go off when the pointer leaves.
 */
#include "game/components/OnEnterObjectOnExitOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

void OnEnterObjectOnExitOnOff::Describe(engine::Schema<OnEnterObjectOnExitOnOff>& s) {
    s.summary("Shows objects while the pointer is over this object.");
    s.field("onObjects", &OnEnterObjectOnExitOnOff::onObjects);
}

void OnEnterObjectOnExitOnOff::OnPointerEnter() { behaviour::ActivateAll(onObjects); }
void OnEnterObjectOnExitOnOff::OnPointerExit() { behaviour::DeactivateAll(onObjects); }

PORCELAIN_COMPONENT(OnEnterObjectOnExitOnOff)

}  // namespace game
