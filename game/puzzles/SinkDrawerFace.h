// A face painted on a sink drawer: each click turns it a quarter turn clockwise and changes its
// expression. When every face shows its answer expression (and the drawer front is there), the
// drawer's solve objects are swapped.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class SinkDrawerFace : public engine::Component {
public:
    // The z angle each expression settles at; the pattern repeats every four expressions.
    static constexpr std::array<float, 4> kTargetAngles = {0, -90, -180, -270};
    static constexpr float kTurnTime = 0.3f;

    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> faces;        // the four expressions in turning order; one shown
    std::vector<engine::ObjRef> answers;      // every face's answer expression
    std::vector<engine::ObjRef> answerFaces;  // every face's click object; click areas off on solve
    engine::ObjRef clearOnObject;
    engine::ObjRef clearoffObject;
    engine::ObjRef ifOnClear;                 // the puzzle solves only while this is active

    static void Describe(engine::Schema<SinkDrawerFace>& s);
    void OnClick() override;

    // The target angle of expression `current`, and the turn (degrees, negative: clockwise)
    // that takes a face at z angle `z` (0..360) from there to the target of the next
    // expression, less than a full turn.
    static float TargetAngle(int current);
    static float TurnAngle(float z, int current);

private:
    engine::Seq Solve();
    engine::SeqHandle turn_;
};

}  // namespace game
