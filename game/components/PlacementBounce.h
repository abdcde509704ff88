// When it starts, an object drops into place from above and bounces once.
#pragma once
#include "engine/Registry.h"

namespace game {

class PlacementBounce : public engine::Component {
public:
    bool colliderOff = false;
    engine::ObjRef bounceObject;
    float bounceY = 0;         // drop height in local units
    float bounceTime = 0.3f;   // seconds of the drop

    // The object raised before the drop is the one that then drops and bounces (bounceObject),
    // so it lands where the scene placed it. Raising this component's own object instead
    // would leave it hanging in the air when bounceObject is another object.
    static constexpr bool kRaiseBounceObject = true;

    static void Describe(engine::Schema<PlacementBounce>& s);
    void Start() override;

private:
    engine::Seq Bounce();
};

}  // namespace game
