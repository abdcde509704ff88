#include "game/components/OnClickObjectOnOff.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnClickObjectOnOff::Describe(engine::Schema<OnClickObjectOnOff>& s) {
    s.summary("On click, after a delay, switches the activation, click areas and tints of six lists of objects, then plays a sound.");
    s.field("activeOnObjects", &OnClickObjectOnOff::activeOnObjects);
    s.field("activeOffObjects", &OnClickObjectOnOff::activeOffObjects);
    s.field("colliderOnObjects", &OnClickObjectOnOff::colliderOnObjects);
    s.field("colliderOffObjects", &OnClickObjectOnOff::colliderOffObjects);
    s.field("transparencyOnObjects", &OnClickObjectOnOff::transparencyOnObjects);
    s.field("transparencyOffObjects", &OnClickObjectOnOff::transparencyOffObjects);
    s.field("sfxNumber", &OnClickObjectOnOff::sfxNumber);
    s.field("delayTime", &OnClickObjectOnOff::delayTime);
}

void OnClickObjectOnOff::OnClick() {
    ++waiting_;
    StartSequence(AfterDelay(delayTime, [this] {
        --waiting_;
        Switch();
        sound::SFXPlayUnlessZero(sfxNumber);
    }));
}

void OnClickObjectOnOff::Switch() {
    ActivateAll(activeOnObjects);
    DeactivateAll(activeOffObjects);
    CollidersOn(colliderOnObjects);
    CollidersOff(colliderOffObjects);
    MakeOpaque(transparencyOnObjects);
    MakeInvisible(transparencyOffObjects);
}

// The waits stopped with the object: what the clicks were to switch is switched now (once: the
// same switch again changes nothing), so a click is never lost to leaving its view.
void OnClickObjectOnOff::OnDisable() {
    if (!waiting_ || !SwitchedOff(*this)) return;
    waiting_ = 0;
    Switch();
}

PORCELAIN_COMPONENT(OnClickObjectOnOff)

}  // namespace game
