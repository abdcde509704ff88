// The pickled eyeball bobs up and down in its jar and turns, for ever, from the moment the
// component starts.
#pragma once
#include "engine/Registry.h"

namespace game {

class EyeBallMove : public engine::Component {
public:
    float moveY = 0;
    float moveTime = 0;
    float rotateZ = 0;
    float rotateTime = 0;

    static void Describe(engine::Schema<EyeBallMove>& s);
    void Start() override;

private:
    engine::Seq Bob();
    engine::Seq Turn();
};

}  // namespace game
