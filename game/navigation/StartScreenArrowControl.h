// Sets an arrow mode a while after its object first runs: the first flag set, in the order
// bottom, top, middle, none; with no flag set it changes nothing.
#pragma once
#include "engine/Registry.h"

namespace game {

class StartScreenArrowControl : public engine::Component {
public:
    bool bottom = false;
    bool top = false;
    bool middle = false;
    bool none = false;
    float delayTime = 0;

    static void Describe(engine::Schema<StartScreenArrowControl>& s) {
        s.summary("Sets an arrow mode a while after its object first runs: the first flag set, in the order bottom, top, middle, none; with no flag set it changes nothing.");
        s.field("bottom", &StartScreenArrowControl::bottom);
        s.field("top", &StartScreenArrowControl::top);
        s.field("middle", &StartScreenArrowControl::middle);
        s.field("none", &StartScreenArrowControl::none);
        s.field("delayTime", &StartScreenArrowControl::delayTime);
    }

    void Start() override;

private:
    engine::Seq SetArrows();
};

}  // namespace game
