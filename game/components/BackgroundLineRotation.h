// Background lines that lean by how far they stand from the camera: upright in front of it,
// leaning out towards the sides.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class BackgroundLineRotation : public engine::Component {
public:
    engine::ObjRef mainCamera;  // the object whose local x is the camera's
    std::vector<engine::ObjRef> lines;

    static void Describe(engine::Schema<BackgroundLineRotation>& s);
    void Update() override;

    // The lean (z degrees) of a line d units right of the camera (negative: left of it).
    static float LineAngle(float d);
};

}  // namespace game
