/*
 * A click starts a wait, and when it ends the rotation and the sound start together. The angles,
 * time and sound number are read at that point, not at the click.
 */
#include "game/components/OnClickRotate.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnClickRotate::Describe(engine::Schema<OnClickRotate>& s) {
    s.summary("On click, after a delay, turns an object by a rotation offset and plays a sound.");
    s.field("colliderOff", &OnClickRotate::colliderOff);
    s.field("rotate_SmoothStep", &OnClickRotate::rotate_SmoothStep);
    s.field("rotateObject", &OnClickRotate::rotateObject);
    s.field("rotateX", &OnClickRotate::rotateX);
    s.field("rotateY", &OnClickRotate::rotateY);
    s.field("rotateZ", &OnClickRotate::rotateZ);
    s.field("rotateTime", &OnClickRotate::rotateTime);
    s.field("delayTime", &OnClickRotate::delayTime);
    s.field("sfxNumber", &OnClickRotate::sfxNumber);
}

void OnClickRotate::OnClick() {
    // Off from the click on, not from the start of the turn: when rotateObject is the object
    // clicked, further clicks during the delay cannot add a second rotation. The same flag is
    // passed to RotateBy, which gives the area back.
    if (colliderOff) ColliderOff(rotateObject);
    StartSequence(AfterDelay(delayTime, [this] {
        StartSequence(RotateBy(rotateObject, {rotateX, rotateY, rotateZ}, rotateTime, rotate_SmoothStep, colliderOff));
        sound::SFXPlayUnlessZero(sfxNumber);  // as the rotation begins
    }));
}

PORCELAIN_COMPONENT(OnClickRotate)

}  // namespace game
