/*
 * Runs the GameManager's shake either once or from a loop that starts it anew; without a manager
 * the single shake is left out.
 */
#include "game/components/StartShake.h"

#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

using namespace behaviour;

void StartShake::Describe(engine::Schema<StartShake>& s) {
    s.summary("When it starts, shakes an object for a while, once or again and again.");
    s.field("loop", &StartShake::loop);
    s.field("shakeObject", &StartShake::shakeObject);
    s.field("shakeX", &StartShake::shakeX);
    s.field("shakeY", &StartShake::shakeY);
    s.field("shakeCycle", &StartShake::shakeCycle);
    s.field("shakeTime", &StartShake::shakeTime);
}

void StartShake::Start() {
    if (loop) {
        StartSequence(Loop());
    } else if (GameManager* gm = Manager()) {
        StartSequence(gm->StartShake(shakeObject, shakeX, shakeY, shakeCycle, shakeTime));
    }
}

// A new shake every shakeTime seconds until the object is hidden (then never again).
engine::Seq StartShake::Loop() {
    for (;;) {
        // The manager is looked up in each round, so a round without one is skipped and the loop
        // goes on.
        if (GameManager* gm = Manager()) StartSequence(gm->StartShake(shakeObject, shakeX, shakeY, shakeCycle, shakeTime));
        // The shake runs beside the loop, so this wait spaces the rounds: with shakeTime 0.5 a new
        // one starts about every half second.
        co_await engine::Wait(shakeTime);
    }
}

PORCELAIN_COMPONENT(StartShake)

}  // namespace game
