// When it starts, this object drops into place from above and bounces once, with its own
// heights and times.
#pragma once
#include "engine/Registry.h"

namespace game {

class PlacementBounceCustom : public engine::Component {
public:
    bool colliderOff = false;
    float bounceY1 = 0;     // drop height
    float bounceY2 = 0;     // rebound height
    float bounceTime1 = 0;  // seconds of the drop
    float bounceTime2 = 0;  // seconds of each half of the rebound

    static void Describe(engine::Schema<PlacementBounceCustom>& s);
    void Start() override;

private:
    engine::Seq Bounce();
};

}  // namespace game
