/*
 * Start or OnClick, depending on startRotate, launches one endless loop that starts a fresh turn
 * each cycle, and loop_ remembers it so that later clicks can tell it is running.
 */
#include "game/components/KeepRotate.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void KeepRotate::Describe(engine::Schema<KeepRotate>& s) {
    s.summary("Turns an object on and on, by a fixed angle every cycle; from the start, or from a click.");
    s.field("startRotate", &KeepRotate::startRotate);
    s.field("smoothStep", &KeepRotate::smoothStep);
    s.field("rotateObject", &KeepRotate::rotateObject);
    s.field("rotateZ", &KeepRotate::rotateZ);
    s.field("rotateCycle", &KeepRotate::rotateCycle);
}

void KeepRotate::Start() {
    if (startRotate) loop_ = StartSequence(Loop());
}

void KeepRotate::OnClick() {
    if (startRotate) return;
    if (!kStackLoops && IsRunning(loop_)) return;
    loop_ = StartSequence(Loop());
}

engine::Seq KeepRotate::Loop() {
    for (;;) {
        // The turn and the wait last equally long, so one turn follows another: 90 degrees in a 2
        // second cycle makes a full circle in 8 seconds.
        StartSequence(RotateBy(rotateObject, {0, 0, rotateZ}, rotateCycle, smoothStep, false));
        co_await engine::Wait(rotateCycle);
    }
}

PORCELAIN_COMPONENT(KeepRotate)

}  // namespace game
