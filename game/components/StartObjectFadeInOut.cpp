/*
 * Waits delayTime, plays the sound, then starts one of four GameManager fades chosen by fadeOut
 * and smoothStep. The fade runs as a sequence of its own, after the one that held the delay.
 */
#include "game/components/StartObjectFadeInOut.h"

#include "engine/Log.h"
#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void StartObjectFadeInOut::Describe(engine::Schema<StartObjectFadeInOut>& s) {
    s.summary("When it starts, after a delay, plays a sound and fades an object in or out.");
    s.field("fadeOut", &StartObjectFadeInOut::fadeOut);
    s.field("colliderOff", &StartObjectFadeInOut::colliderOff);
    s.field("smoothStep", &StartObjectFadeInOut::smoothStep);
    s.field("fadeObject", &StartObjectFadeInOut::fadeObject);
    s.field("fadeTime", &StartObjectFadeInOut::fadeTime);
    s.field("sfxNumber", &StartObjectFadeInOut::sfxNumber);
    s.field("delayTime", &StartObjectFadeInOut::delayTime);
}

void StartObjectFadeInOut::Start() {
    // Off from the start, so the delay is covered too; the fade gets the same flag, because this
    // component never switches the area on again.
    if (colliderOff) ColliderOff(fadeObject);
    StartSequence(AfterDelay(delayTime, [this] {
        sound::SFXPlayUnlessZero(sfxNumber);
        GameManager* gm = Manager();
        // The sound has already been played here: without a manager only the fade is dropped.
        if (!gm) return;
        // The pair is tested first, since fadeOut alone would also match it. With both flags false
        // the last branch runs, a plain fade in.
        if (fadeOut && smoothStep) {
            engine::Log("fadeOut , smoothStep");
            StartSequence(gm->ObjectFadeOut_SmoothStep(fadeObject, fadeTime, colliderOff));
        } else if (fadeOut) {
            engine::Log("fadeOut");
            StartSequence(gm->ObjectFadeOut(fadeObject, fadeTime, colliderOff));
        } else if (smoothStep) {
            engine::Log("fadeIn , smoothStep");
            StartSequence(gm->ObjectFadeIn_SmoothStep(fadeObject, fadeTime, colliderOff));
        } else {
            engine::Log("fadeIn");
            StartSequence(gm->ObjectFadeIn(fadeObject, fadeTime, colliderOff));
        }
    }));
}

PORCELAIN_COMPONENT(StartObjectFadeInOut)

}  // namespace game
