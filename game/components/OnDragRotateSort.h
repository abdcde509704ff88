// On release, turns the object to the nearest step of `interval` degrees (a dial that settles).
// Switched off while held or while it settles (its view left), it stands on that step at once,
// so a dial is never left between two steps.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnDragRotateSort : public engine::Component {
public:
    bool smoothStep = false;  // kept for scene data; the snap eases the same either way
    float interval = 0;       // degrees: the step to snap to
    float sortTime = 0;
    bool colliderOff = false;

    // The snap always eases with the smooth-step rotation, whatever `smoothStep` says: every
    // dial of the game settles the same way, and a scene cannot make one jerk by leaving the
    // flag off.
    static constexpr bool kSnapAlwaysSmooth = true;

    static void Describe(engine::Schema<OnDragRotateSort>& s);
    void OnPointerDown() override;
    void OnPointerUp() override;
    void OnDisable() override;

    // The turn (degrees, within -180..180) from `angle` to the nearest multiple of `interval`;
    // a half step goes to the even multiple. 0 when `interval` is 0.
    static float SnapOffset(float angle, float interval);

private:
    bool held_ = false;      // pressed, not yet let go
    bool settling_ = false;  // the snap is under way, towards `target_` (degrees, local z)
    float target_ = 0;
    engine::Seq Settle(float offset);
};

}  // namespace game
