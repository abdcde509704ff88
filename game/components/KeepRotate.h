// Turns an object on and on, by a fixed angle every cycle; from the start, or from a click.
#pragma once
#include "engine/Registry.h"

namespace game {

class KeepRotate : public engine::Component {
public:
    bool startRotate = false;  // true: turns from the start; false: from the first click
    bool smoothStep = false;   // each cycle eases with the smooth-step rotation
    engine::ObjRef rotateObject;
    float rotateZ = 0;      // degrees per cycle
    float rotateCycle = 0;  // seconds per cycle

    // A click while this component's loop turns the object does not start a second loop on
    // top of it: two loops would both write the same rotation and make it jitter.
    static constexpr bool kStackLoops = false;

    static void Describe(engine::Schema<KeepRotate>& s);
    void Start() override;
    void OnClick() override;

private:
    engine::Seq Loop();
    engine::SeqHandle loop_;
};

}  // namespace game
