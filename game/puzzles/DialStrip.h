// The strip of an arrow dial: one object whose local y chooses the digit in its window. It has
// eleven rest positions k = 0..10 at y = defaultY_up + k x moveY; position k shows digit k and
// position 10 shows 0 again (the strip carries the 0 at both ends), so an up step from 10 first
// jumps to 0, and a down step from 0 first jumps to 10.
#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

struct DialStrip {
    float moveY = 539.6f;
    float moveTime = 0.3f;
    float defaultY_up = -2743;
    float defaultY_down = 2653;
    // How near y must be to an end position to count as being on it: 0 means exactly.
    float tolerance = 0;

    bool IsAt(float y, float endY) const;
    // Wraps the dial at the end it leaves, then starts Move_SmoothStep of it by one digit up
    // (+moveY) or down (-moveY) over moveTime on `runner`. A missing dial does nothing (logged).
    void Step(engine::Component& runner, engine::ObjRef dial, bool up) const;
    // The digit a strip at local y shows: (y - defaultY_up) / moveY in single precision,
    // truncated towards zero, 10 being 0.
    int ShownDigit(float y) const;
    // Counts the dials showing their answer digit, logging "count: n" after each dial; true
    // when all match. A dial without an answer entry never matches.
    bool Solved(const std::vector<engine::ObjRef>& dials, const std::vector<int>& answer) const;

    // An arrow's turn of its dial, in two halves around a wait of moveTime and one frame. The
    // start: the dial's two arrows (`arrow` and `otherArrow`) take no clicks, and the dial steps.
    void BeginTurn(engine::Component& arrow, engine::ObjRef otherArrow, engine::ObjRef dial, bool up) const;
    // The end: both arrows take clicks again; true when every object of `ifClearOn` is active
    // and the dials show the answer (tested only then).
    bool EndTurn(engine::Component& arrow, engine::ObjRef otherArrow, const std::vector<engine::ObjRef>& ifClearOn,
                 const std::vector<engine::ObjRef>& dials, const std::vector<int>& answer) const;
};

}  // namespace game
