// One finger of the hand model in the sink drawer: each click bends it to its next pose (four
// poses in a cycle). When all five fingers show their answer poses while the frame hand is
// there, the middle finger changes.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class HandModel : public engine::Component {
public:
    static constexpr int kPoses = 4;
    static constexpr int kFingers = 5;

    std::optional<std::string> nowPosition;
    engine::ObjRef frameHand;                  // the answer is tested only while it is active
    std::vector<engine::ObjRef> fingers;       // this finger's four poses in cycling order; one shown
    std::vector<engine::ObjRef> answerFinders;  // the answer pose of each of the five fingers
    std::vector<engine::ObjRef> middleFinger;  // [0] while the puzzle is open; on solve [0] hidden, [1] shown

    static void Describe(engine::Schema<HandModel>& s);
    void OnClick() override;

    // The number of shown answer poses.
    int AnswerPosesShown() const;
};

}  // namespace game
