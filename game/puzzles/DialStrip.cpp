/*
 * Turns digit strips and reads their digits back from local y, so no digit is stored and the
 * struct holds settings alone. An arrow calls BeginTurn, waits out the move, then calls EndTurn,
 * which gives the clicks back whether or not the lock is solved.
 */
#include "game/puzzles/DialStrip.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

bool DialStrip::IsAt(float y, float endY) const {
    if (tolerance == 0) return y == endY;
    return std::fabs(y - endY) <= tolerance;
}

void DialStrip::Step(engine::Component& runner, engine::ObjRef dial, bool up) const {
    if (!dial) {
        engine::LogOnce("a dial arrow of \"" + runner.gameObject().path() + "\" has no dial to turn");
        return;
    }
    engine::Vec3 p = dial->localPosition();
    // The jump must come before the move, which is relative: going up from 2653, the strip is
    // first set to -2743 and then travels 539.6 to rest position 1.
    if (up && IsAt(p.y, defaultY_down)) dial->setLocalPosition({p.x, defaultY_up, p.z});
    if (!up && IsAt(p.y, defaultY_up)) dial->setLocalPosition({p.x, defaultY_down, p.z});
    runner.StartSequence(GameManager::instance->Move_SmoothStep(dial, 0, up ? moveY : -moveY, moveTime));
}

int DialStrip::ShownDigit(float y) const {
    const float steps = (y - defaultY_up) / moveY;
    // With the default settings, y = -1100 gives 1643 / 539.6 = 3.04, so digit 3; y = -1130 gives
    // 2.99 and reads as 2.
    int digit = int(steps);  // towards zero
    return digit == 10 ? 0 : digit;
}

bool DialStrip::Solved(const std::vector<engine::ObjRef>& dials, const std::vector<int>& answer) const {
    int count = 0;
    for (size_t i = 0; i < dials.size(); ++i) {
        if (i < answer.size() && ShownDigit(dials[i]->localPosition().y) == answer[i]) ++count;
        engine::Log("count: " + std::to_string(count));
    }
    if (answer.size() < dials.size()) engine::LogOnce("a dial lock has fewer answer digits than dials");
    // An empty dial list counts as solved, since 0 equals 0.
    return count == int(dials.size());
}

void DialStrip::BeginTurn(engine::Component& arrow, engine::ObjRef otherArrow, engine::ObjRef dial, bool up) const {
    auto* gm = GameManager::instance;
    gm->ColliderOff(otherArrow);
    gm->ColliderOff(arrow.object());
    Step(arrow, dial, up);
}

bool DialStrip::EndTurn(engine::Component& arrow, engine::ObjRef otherArrow, const std::vector<engine::ObjRef>& ifClearOn,
                        const std::vector<engine::ObjRef>& dials, const std::vector<int>& answer) const {
    auto* gm = GameManager::instance;
    gm->ColliderOn(otherArrow);
    gm->ColliderOn(arrow.object());
    return puzzles::AllActive(ifClearOn) && Solved(dials, answer);
}

}  // namespace game
