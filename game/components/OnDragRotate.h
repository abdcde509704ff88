// While dragged, turns the object so that its local up direction points at the pointer.
#pragma once
#include "engine/Registry.h"

namespace game {

class OnDragRotate : public engine::Component {
public:
    float correction = 0;  // degrees added to the facing angle

    static void Describe(engine::Schema<OnDragRotate>& s);
    void Awake() override;
    void OnPointerDrag() override;

    // The z rotation (degrees) that makes the object's up point along (dx, dy).
    static float FacingAngle(float dx, float dy, float correction);

private:
    engine::ObjRef camera_;  // the main camera, taken when the object is created
};

}  // namespace game
