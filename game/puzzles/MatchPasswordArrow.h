// An arrow of a dial lock: each click turns its dial one digit up or down; after the step the
// combination is tested, and the lock that opens changes the view itself.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "game/puzzles/DialStrip.h"

namespace game {

class MatchPasswordArrow : public engine::Component {
public:
    bool up = false;  // true: digit + 1; false: digit - 1
    int order = 0;    // index of this arrow's dial in dialNumbers
    std::optional<std::string> nowPosition;  // view of the lock (not compared)
    engine::ObjRef setArrow;                 // the other arrow of the same dial
    std::vector<engine::ObjRef> dialNumbers; // all dials, in answer order
    std::vector<int> answer;                 // the digit each dial must show
    std::vector<engine::ObjRef> ifClearOn;   // all must be active for the answer to be tested
    std::optional<std::string> clearChangePosition;
    int clearArrow_1Bottom_2Middle_3Top = 0;  // any other value leaves the arrows hidden
    float clearCameraPosX = 0, clearCameraPosY = 0;
    engine::ObjRef clearBackground;           // optional
    float clearBackgroundPosX = 0, clearBackgroundPosY = 0;
    float clearBackgroundScaleX = 1, clearBackgroundScaleY = 1;
    std::vector<engine::ObjRef> clearOnObjects, clearOffObjects;
    std::vector<engine::ObjRef> buttons;  // their click areas go off on success

    static void Describe(engine::Schema<MatchPasswordArrow>& s);
    void OnClick() override;

private:
    // one digit step, its wait and its end position; fixed, the scene cannot change them
    float moveY = 539.6f;
    float moveTime = 0.3f;
    float defaultY_up = -2743;
    float defaultY_down = 2653;

    DialStrip Strip() const { return {moveY, moveTime, defaultY_up, defaultY_down, 0}; }
    engine::Seq Turn();
    engine::Seq Solved();
};

}  // namespace game
