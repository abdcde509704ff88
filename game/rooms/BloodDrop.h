// Blood that drips from the right basin's tap, drop after drop, until it is clicked: then the
// last drop falls, a finger rises out of the drain and the dripping is over for good.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"

namespace game {

class BloodDrop : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> bloods;  // the frames of one drop; the last one is the falling drop
    float delayTime1 = 0;                // seconds per frame
    float bloodMoveY = 0;                // the fall
    float bloodMoveTime = 0;
    float delayTime2 = 0;                // pause after a drop
    engine::ObjRef fingerParent;
    engine::ObjRef finger;
    float fingerMoveTime = 0;

    static void Describe(engine::Schema<BloodDrop>& s);
    void Start() override;
    void OnClick() override;

private:
    engine::Seq DripLoop();
    engine::Seq Drop();
    engine::Seq FingerOut();
    float DropCycle() const;  // how long the loop waits between drops

    engine::Vec3 lastFrameStart_{};
    engine::SeqHandle drip_;
};

}  // namespace game
