/*
 * The click area goes off at the click, and after the delay a second sequence plays the sound and
 * sees to the area's return.
 */
#include "game/components/OnClickSFX.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnClickSFX::Describe(engine::Schema<OnClickSFX>& s) {
    s.summary("On click, after a delay, plays a sound and keeps a click area off until it has nearly ended.");
    s.field("colliderOff", &OnClickSFX::colliderOff);
    s.field("colliderOffObject", &OnClickSFX::colliderOffObject);
    s.field("sfxNumber", &OnClickSFX::sfxNumber);
    s.field("delayTime", &OnClickSFX::delayTime);
    s.field("colliderOffTimeControl", &OnClickSFX::colliderOffTimeControl);
}

void OnClickSFX::OnClick() {
    if (colliderOff) ColliderOff(colliderOffObject);
    StartSequence(AfterDelay(delayTime, [this] {
        // colliderOff goes along so that the area is given back only if it was taken. With a 3 s
        // sound and colliderOffTimeControl 0.5, it returns after 2.5 s.
        StartSequence(SoundThenColliderOn(sfxNumber, colliderOffTimeControl, colliderOff, colliderOffObject));
    }));
}

PORCELAIN_COMPONENT(OnClickSFX)

}  // namespace game
