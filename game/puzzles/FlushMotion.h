// The flush motion every toilet lever shares: the lever's click area goes off, the flush sound
// plays, the lever swings down, waits until the sound is about to end, swings back so that it
// comes to rest as the sound ends, and gets its click area back. Each lever component runs the
// steps it needs in its own sequence; Flush runs them all.
#pragma once
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace game {

class FlushMotion {
public:
    FlushMotion(engine::Component& lever, float leverRotateZ, float leverRotateTime, int sfxNumber)
        : lever_(lever), rotateZ_(leverRotateZ), rotateTime_(leverRotateTime), sfx_(sfxNumber) {}

    void ClickAreaOff();  // step 1
    void PlaySound();     // step 2
    void SwingDown();     // step 3: Rotate by (0, 0, leverRotateZ) over leverRotateTime
    // step 4: until the swing back must start, the flush sound's length less leverRotateTime
    engine::Wait UntilSwingBack() const;
    void SwingBack();     // step 5: Rotate by (0, 0, -leverRotateZ) over leverRotateTime
    engine::Wait SwingTime() const { return engine::Wait(rotateTime_); }  // step 6
    void ClickAreaOn();   // step 7

    // The play length of the flush sound's clip.
    float SoundLength() const;

private:
    engine::Component& lever_;
    float rotateZ_, rotateTime_;
    int sfx_;
};

// The whole flush motion, steps 1 to 7, as a plain flush does it.
engine::Seq Flush(FlushMotion m);

// A lever's rest, kept by the plain flush levers: a flush cut short by the lever's view being
// left (its object switched off, not destroyed) would leave it pulled down and without its
// click area for good; instead it is put back at rest with its click area (when `clickArea`).
class LeverRest {
public:
    void Keep(const engine::Component& lever);  // at Awake: the lever's angle as the scene has it
    void PutBack(engine::Component& lever, bool clickArea) const;  // at OnDisable
private:
    engine::Vec3 euler_{};
};

}  // namespace game
