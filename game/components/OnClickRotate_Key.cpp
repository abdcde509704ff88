/*
 * A click takes the click area away, then starts the rotation and the sound without any delay.
 * Nothing here switches the area on again.
 */
#include "game/components/OnClickRotate_Key.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnClickRotate_Key::Describe(engine::Schema<OnClickRotate_Key>& s) {
    s.summary("On click, turns an object once: its click area stays off afterwards.");
    s.field("rotateObject", &OnClickRotate_Key::rotateObject);
    s.field("rotateX", &OnClickRotate_Key::rotateX);
    s.field("rotateY", &OnClickRotate_Key::rotateY);
    s.field("rotateZ", &OnClickRotate_Key::rotateZ);
    s.field("rotateTime", &OnClickRotate_Key::rotateTime);
    s.field("sfxNumber", &OnClickRotate_Key::sfxNumber);
}

void OnClickRotate_Key::OnClick() {
    // Only the click area of rotateObject goes off, so turning just once relies on that being the
    // area that was clicked.
    ColliderOff(rotateObject);
    // the rotation does not give the click area back: the key turns once
    StartSequence(RotateBy(rotateObject, {rotateX, rotateY, rotateZ}, rotateTime, false, false));
    // A sfxNumber of 0 leaves the turn silent.
    sound::SFXPlayUnlessZero(sfxNumber);
}

PORCELAIN_COMPONENT(OnClickRotate_Key)

}  // namespace game
