/*
 * After the delay this swaps one object for another in a single callback, with no wait between the
 * steps.
 */
#include "game/components/StartObjectChange.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void StartObjectChange::Describe(engine::Schema<StartObjectChange>& s) {
    s.summary("When it starts, after a delay, hands over to another object: plays a sound, shows that one and hides its own.");
    s.field("changeObject", &StartObjectChange::changeObject);
    s.field("sfxNumber", &StartObjectChange::sfxNumber);
    s.field("delayTime", &StartObjectChange::delayTime);
}

void StartObjectChange::Start() {
    StartSequence(AfterDelay(delayTime, [this] {
        sound::SFXPlayUnlessZero(sfxNumber);
        Activate(changeObject);
        // Its own object goes last, when the sound and the other object are already started; if
        // changeObject is this same object, it ends hidden.
        Deactivate(object());
    }));
}

PORCELAIN_COMPONENT(StartObjectChange)

}  // namespace game
