// The clock's check: when a press on its object is released, and after `delayTime`, the hands
// are compared with their answer angles; all within `gap` opens the clock. Switched off while
// a hand is held or the check waits (its view left), it checks at once (without the strike),
// after the hands have settled on their steps.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class ClockClearCheck : public engine::Component {
public:
    std::vector<engine::ObjRef> hands;
    std::vector<float> answerZ;  // target z angle of each hand, degrees 0..360
    float delayTime = 0;
    float gap = 0;               // degrees of tolerance
    std::vector<engine::ObjRef> clearOnObjects, clearOffObjects;
    engine::ObjRef lockClear;    // optional: when given, it must be active for the check to run

    static void Describe(engine::Schema<ClockClearCheck>& s);
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;

    // Whether every hand's z angle (read in 0..360) lies within gap of its answer; a hand
    // without an answer never does.
    bool AllHandsRight() const;

private:
    bool held_ = false;  // pressed, not yet let go
    int waiting_ = 0;    // releases whose check is still to come
    engine::Seq Check();
    bool Open();  // the check itself: the clock opens when every hand is right
};

}  // namespace game
