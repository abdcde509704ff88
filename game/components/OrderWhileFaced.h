// Draws an object's picture at another order while the main camera's x lies in a range: in
// "Turn Around" the four walls stand side by side, and a turn lands 150 short of the next wall
// and slides the rest of the way, so for a second the screen's edge shows the last 150 of the
// wall just left. The wall faced (and its bleed, the corner and the start of its neighbour) is
// drawn over its neighbours, so the edge shows its own corner instead. Our own component, not
// of the design.
#pragma once

#include "engine/Registry.h"

namespace game {

class OrderWhileFaced : public engine::Component {
public:
    float left = 0;   // the camera x range (world) in which the object is faced, both ends in
    float right = 0;
    int order = 1;    // its picture's order while faced

    static void Describe(engine::Schema<OrderWhileFaced>& s);
    void Awake() override;
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    bool Faced() const;

private:
    void Follow();
    int base_ = 0;  // the order it came with
};

}  // namespace game
