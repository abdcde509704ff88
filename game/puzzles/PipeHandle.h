// One of the three valve handles on the pipe room's pipes. Each click turns it one eighth of a
// turn and counts its position 0 to 7 (from 0 when it starts, whatever its drawn angle); when
// all three handles stand at their answer positions, blood runs from the faucet.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class PipeHandle : public engine::Component {
public:
    static constexpr int kPositions = 8;

    std::optional<std::string> nowPosition;
    float rotateZ = -45;                  // degrees per click
    float rotateTime = 0;
    std::vector<engine::CompRef<PipeHandle>> handlesScript;  // the three handles, in answer order
    int rotateNumber = 0;                 // current position 0..7; 0 when the component starts
    std::vector<int> answerRotateNumber;  // the answer position of each handle
    std::vector<engine::ObjRef> anotherHandles;  // click areas off on solve
    float delayTime1 = 0;
    float delayTime2 = 0;
    engine::ObjRef blood;
    std::vector<engine::ObjRef> faucets;        // on solve [0] shown, [1] hidden
    std::vector<engine::ObjRef> handleParents;  // on solve [1] shown, [0] hidden

    static void Describe(engine::Schema<PipeHandle>& s);
    void Start() override;
    void OnClick() override;

    // Whether handle k of handlesScript stands at answerRotateNumber[k] for all three.
    bool AnswerHolds() const;

private:
    engine::Seq Turn();
};

}  // namespace game
