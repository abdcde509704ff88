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
    StartSequence(AfterDelay(delayTime, [this] {
        ActivateAll(activeOnObjects);
        DeactivateAll(activeOffObjects);
        CollidersOn(colliderOnObjects);
        CollidersOff(colliderOffObjects);
        MakeOpaque(transparencyOnObjects);
        MakeInvisible(transparencyOffObjects);
        sound::SFXPlayUnlessZero(sfxNumber);
    }));
}

PORCELAIN_COMPONENT(OnClickObjectOnOff)

}  // namespace game
