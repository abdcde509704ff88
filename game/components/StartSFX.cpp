/*
 * Waits delayTime, then leaves both the sound and the return of the click area to
 * SoundThenColliderOn.
 */
#include "game/components/StartSFX.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartSFX::Describe(engine::Schema<StartSFX>& s) {
    s.summary("When it starts, after a delay, plays a sound and keeps a click area off until it has nearly ended.");
    s.field("colliderOff", &StartSFX::colliderOff);
    s.field("colliderOffObject", &StartSFX::colliderOffObject);
    s.field("sfxNumber", &StartSFX::sfxNumber);
    s.field("delayTime", &StartSFX::delayTime);
    s.field("colliderOffTimeControl", &StartSFX::colliderOffTimeControl);
}

void StartSFX::Start() {
    // Off before the delay, so the area is dead while the sound is still to come; the flag is
    // passed on below to go with it.
    if (colliderOff) ColliderOff(colliderOffObject);
    StartSequence(AfterDelay(delayTime, [this] {
        StartSequence(SoundThenColliderOn(sfxNumber, colliderOffTimeControl, colliderOff, colliderOffObject));
    }));
}

PORCELAIN_COMPONENT(StartSFX)

}  // namespace game
