/*
 * Each enable starts a wait, after which one of the game manager's fades runs on `fadeObject` as a
 * sequence of this component. The flags choose the fade, and with none set the delay passes
 * without effect.
 */
#include "game/components/OnEnableObjectFadeInOut.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void OnEnableObjectFadeInOut::Describe(engine::Schema<OnEnableObjectFadeInOut>& s) {
    s.summary("Each time its object is shown, after a delay, fades an object in or out.");
    s.field("fadeIn", &OnEnableObjectFadeInOut::fadeIn);
    s.field("fadeOut", &OnEnableObjectFadeInOut::fadeOut);
    s.field("fadeOut_SmoothStep", &OnEnableObjectFadeInOut::fadeOut_SmoothStep);
    s.field("fadeObject", &OnEnableObjectFadeInOut::fadeObject);
    s.field("fadeTime", &OnEnableObjectFadeInOut::fadeTime);
    s.field("delayTime", &OnEnableObjectFadeInOut::delayTime);
}

void OnEnableObjectFadeInOut::OnEnable() {
    StartSequence(AfterDelay(delayTime, [this] {
        // Looked up after the delay, not at the enable, so a manager that appears during the wait
        // is still found. Without one the fade is skipped silently.
        GameManager* gm = Manager();
        if (!gm) return;
        if (fadeIn) StartSequence(gm->ObjectFadeIn(fadeObject, fadeTime));
        else if (fadeOut) StartSequence(gm->ObjectFadeOut(fadeObject, fadeTime));
        else if (fadeOut_SmoothStep) StartSequence(gm->ObjectFadeOut_SmoothStep(fadeObject, fadeTime));
    }));
}

PORCELAIN_COMPONENT(OnEnableObjectFadeInOut)

}  // namespace game
