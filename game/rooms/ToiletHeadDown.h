// The head in cubicle 1's toilet sinks away once it is shown, and the levers swap.
// It runs once, when the component starts; it takes no clicks.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class ToiletHeadDown : public engine::Component {
public:
    float delayTime = 0;
    float moveY = 0;
    float moveTime = 0;
    engine::ObjRef headParent;
    std::vector<engine::ObjRef> levers;  // [0] the lever now, [1] the lever taking over

    static void Describe(engine::Schema<ToiletHeadDown>& s);
    void Start() override;

private:
    engine::Seq SinkAway();
};

}  // namespace game
