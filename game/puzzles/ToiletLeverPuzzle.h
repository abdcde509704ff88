// One of the three levers of the flush-order puzzle. Six pulls in the answer order raise
// `ohamma` out of the toilet; the five marks under `ordersParent` show the progress, and the
// number of marks whose own flag is set is the puzzle's whole state.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "game/puzzles/FlushMotion.h"

namespace game {

class ToiletLeverPuzzle : public engine::Component {
public:
    // The lever numbers (`order` values) of the six pulls, the same for all three levers:
    // moon, eye, fish, fish, eye, moon as the cubicle's clue shows them.
    static constexpr std::array<int, 6> kAnswer = {2, 3, 1, 1, 3, 2};
    static constexpr float kOhammaStartY = -240;  // the rise always starts this deep in the bowl
    static constexpr float kOhammaClickDelay = 0.35f;

    std::optional<std::string> nowPosition;
    int order = 0;  // this lever's number: 1, 2 or 3
    float leverRotateZ = 0;
    float leverRotateTime = 0;
    int sfxNumber = 0;
    engine::ObjRef ohamma;  // rises out of the toilet when the puzzle is solved
    float ohammaMoveTime = 0;
    engine::ObjRef ordersParent;        // pulls count only while it is active
    std::vector<engine::ObjRef> orders;  // five marks; mark k is shown by the (k+1)-th correct pull

    static void Describe(engine::Schema<ToiletLeverPuzzle>& s);
    void OnClick() override;
    void Awake() override;
    void OnDisable() override;

    // The number of marks whose own active flag is set.
    int Progress() const;

private:
    LeverRest rest_;
    engine::Seq FinalPull();
};

}  // namespace game
