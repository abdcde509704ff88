// Rocks an object from side to side about its start angle, like a pendulum; from the start, or
// from a click.
#pragma once
#include "engine/Registry.h"

namespace game {

class KeepShakeRotate : public engine::Component {
public:
    bool startShake = false;  // true: rocks from the start; false: from the first click
    bool smoothStep = false;
    engine::ObjRef rotateObject;
    float time = 0;       // seconds of one full swing, side to side
    float moveZ = 0;      // degrees: the swing's amplitude
    float delayTime = 0;  // seconds before the first swing

    // A click while this component's swing runs does not start a second swing on top of it:
    // two swings would both write the same rotation and make it jitter.
    static constexpr bool kStackLoops = false;

    static void Describe(engine::Schema<KeepShakeRotate>& s);
    void Start() override;
    void OnClick() override;

private:
    engine::Seq Swing();
    engine::SeqHandle swing_;
};

}  // namespace game
