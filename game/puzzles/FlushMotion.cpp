/*
 * Supplies the single steps of a lever flush, the sequence that chains them, and the reset for a
 * flush that was cut short. The two rotations are equal and opposite, so a complete flush returns
 * the lever to its starting angle.
 */
#include "game/puzzles/FlushMotion.h"

#include "game/audio/AudioManager.h"
#include "game/components/Behaviour.h"
#include "game/core/GameManager.h"

namespace game {

void FlushMotion::ClickAreaOff() { GameManager::instance->ColliderOff(lever_.object()); }

void FlushMotion::PlaySound() { sound::SFXPlay(sfx_); }

void FlushMotion::SwingDown() {
    lever_.StartSequence(GameManager::instance->Rotate(lever_.object(), 0, 0, rotateZ_, rotateTime_));
}

// For a 3 second sound and a 0.5 second swing the wait is 2.5, and the swing back then ends at 3.
engine::Wait FlushMotion::UntilSwingBack() const { return engine::Wait(SoundLength() - rotateTime_); }

void FlushMotion::SwingBack() {
    lever_.StartSequence(GameManager::instance->Rotate(lever_.object(), 0, 0, -rotateZ_, rotateTime_));
}

void FlushMotion::ClickAreaOn() { GameManager::instance->ColliderOn(lever_.object()); }

float FlushMotion::SoundLength() const { return sound::SFXLength(sfx_); }

void LeverRest::Keep(const engine::Component& lever) { euler_ = lever.gameObject().localEulerRaw(); }

void LeverRest::PutBack(engine::Component& lever, bool clickArea) const {
    if (!behaviour::SwitchedOff(lever)) return;
    lever.gameObject().setLocalEulerAngles(euler_);
    if (clickArea && GameManager::instance) GameManager::instance->ColliderOn(lever.object());
}

// The motion is taken by value so the sequence keeps its own copy across waits; the lever it
// refers to must outlive the sequence.
engine::Seq Flush(FlushMotion m) {
    m.ClickAreaOff();
    m.PlaySound();
    m.SwingDown();
    co_await m.UntilSwingBack();
    m.SwingBack();
    co_await m.SwingTime();
    m.ClickAreaOn();
}

}  // namespace game
