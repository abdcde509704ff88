// The arm standing out of cubicle 3's toilet: given the cheese it sinks with it, and in the
// dark a tree grows out of the toilet; the player is left in cubicle 3 with the tree.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class ToiletArm : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    std::vector<engine::ObjRef> arms;  // [0] the open hand, [1] the hand holding the cheese
    float delayTime1 = 0;
    float moveY = 0;
    float moveTime = 0;
    float delayTime2 = 0;
    engine::ObjRef tree;

    static void Describe(engine::Schema<ToiletArm>& s);
    void OnClick() override;

private:
    engine::Seq TakeCheese();
};

}  // namespace game
