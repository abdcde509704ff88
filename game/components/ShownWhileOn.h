// Shows some objects while another object is switched on, and hides them while it is off: a
// far view that must follow what a close-up holds, even while that close-up is not shown (the
// panorama's open cubicle 3 shows the head asleep in its bowl until the flush takes it). "On"
// is the source's own switch and those of the objects above it up to `within` (the close-up,
// whose own switch only says whether the player stands in it). Our own component, not of the
// design.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class ShownWhileOn : public engine::Component {
public:
    engine::ObjRef source;              // the object followed
    engine::ObjRef within;              // where the walk up from the source stops (not looked at)
    std::vector<engine::ObjRef> shown;  // shown exactly while the source is on

    static void Describe(engine::Schema<ShownWhileOn>& s);
    void OnEnable() override { Follow(); }
    void Update() override { Follow(); }
    bool SourceOn() const;

private:
    void Follow();
};

}  // namespace game
