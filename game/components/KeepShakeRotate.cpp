/*
 * Start or OnClick, depending on startShake, launches one endless swing, built from relative
 * rotations that each begin where the one before ended; swing_ keeps its handle so that a click
 * cannot add another.
 */
#include "game/components/KeepShakeRotate.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void KeepShakeRotate::Describe(engine::Schema<KeepShakeRotate>& s) {
    s.summary("Rocks an object from side to side about its start angle, like a pendulum; from the start, or from a click.");
    s.field("startShake", &KeepShakeRotate::startShake);
    s.field("smoothStep", &KeepShakeRotate::smoothStep);
    s.field("rotateObject", &KeepShakeRotate::rotateObject);
    s.field("time", &KeepShakeRotate::time);
    s.field("moveZ", &KeepShakeRotate::moveZ);
    s.field("delayTime", &KeepShakeRotate::delayTime);
}

void KeepShakeRotate::Start() {
    if (startShake) swing_ = StartSequence(Swing());
}

void KeepShakeRotate::OnClick() {
    if (startShake) return;
    if (!kStackLoops && IsRunning(swing_)) return;
    swing_ = StartSequence(Swing());
}

// From the start angle out to +moveZ in half a swing, then between -moveZ and +moveZ for ever.
engine::Seq KeepShakeRotate::Swing() {
    // The delay is part of the sequence, so a click during it already finds the swing running and
    // is ignored.
    co_await engine::Wait(delayTime);
    StartSequence(RotateBy(rotateObject, {0, 0, moveZ}, time * 0.5f, smoothStep, false));
    co_await engine::Wait(time * 0.5f);
    for (;;) {
        // Twice moveZ crosses from one side to the other: with a start angle of 30, moveZ 10 and
        // time 2, the object reaches 40 after 1 second, 20 after 3 and 40 again after 5, not
        // counting the delay.
        StartSequence(RotateBy(rotateObject, {0, 0, -2 * moveZ}, time, smoothStep, false));
        co_await engine::Wait(time);
        StartSequence(RotateBy(rotateObject, {0, 0, 2 * moveZ}, time, smoothStep, false));
        co_await engine::Wait(time);
    }
}

PORCELAIN_COMPONENT(KeepShakeRotate)

}  // namespace game
