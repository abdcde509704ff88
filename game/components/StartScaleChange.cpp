/*
 * Keeps the click area off for the delay alone, then starts the scaling through the GameManager as
 * its own sequence.
 */
#include "game/components/StartScaleChange.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void StartScaleChange::Describe(engine::Schema<StartScaleChange>& s) {
    s.summary("When it starts, after a delay, changes an object's scale by an offset.");
    s.field("colliderOff", &StartScaleChange::colliderOff);
    s.field("schaleChangeObject", &StartScaleChange::schaleChangeObject);
    s.field("changeX", &StartScaleChange::changeX);
    s.field("changeY", &StartScaleChange::changeY);
    s.field("changeTime", &StartScaleChange::changeTime);
    s.field("delayTime", &StartScaleChange::delayTime);
}

void StartScaleChange::Start() {
    if (colliderOff) ColliderOff(schaleChangeObject);
    StartSequence(AfterDelay(delayTime, [this] {
        // Starting the sequence doesn't wait for it to end: with delayTime 2 and changeTime 3 the
        // area is off for 2 s and on during the 3 s of scaling. Without a manager nothing scales,
        // but the area still comes back.
        if (GameManager* gm = Manager()) StartSequence(gm->ScaleChange(schaleChangeObject, changeX, changeY, changeTime));
        // the click area comes back as the scaling begins: the object is clickable while it scales
        if (colliderOff) ColliderOn(schaleChangeObject);
    }));
}

PORCELAIN_COMPONENT(StartScaleChange)

}  // namespace game
