// The hand under cubicle 1's door: given the toilet paper it takes it in, and the door opens
// onto the panorama, which the player is returned to.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class ToiletCubicleHand : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    engine::ObjRef toiletPaper;
    float delayTime1 = 0;
    float delayTime2 = 0;
    std::vector<engine::ObjRef> doors;  // [0] closed door, [1] open door, [2] the gap's zoom
    engine::ObjRef toiletShadow;

    static void Describe(engine::Schema<ToiletCubicleHand>& s);
    void OnClick() override;

private:
    engine::Seq TakePaper();
};

}  // namespace game
