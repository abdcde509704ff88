// An arrow of a dial lock inside a close-up: the same dial steps as MatchPasswordArrow, but
// the opened lock only activates `clear` (a MatchPasswordClear_Zoom on it finishes the lock);
// while `clear` is active the arrows do nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "game/puzzles/DialStrip.h"

namespace game {

class MatchPasswordArrow_Zoom : public engine::Component {
public:
    // How near an end position a dial must be to wrap there.
    static constexpr float kEndTolerance = 0.1f;

    engine::ObjRef clear;
    bool up = false;
    int order = 0;
    std::optional<std::string> nowPosition;  // not compared
    engine::ObjRef setArrow;
    std::vector<engine::ObjRef> dialNumbers;
    float moveY = 539.6f;
    float moveTime = 0.3f;
    float defaultY_up = -2743;
    float defaultY_down = 2653;
    std::vector<engine::ObjRef> ifClearOn;
    std::vector<int> answer;

    static void Describe(engine::Schema<MatchPasswordArrow_Zoom>& s);
    void OnClick() override;

private:
    DialStrip Strip() const { return {moveY, moveTime, defaultY_up, defaultY_down, kEndTolerance}; }
    engine::Seq Turn();
    void Solved();
};

}  // namespace game
