// One sucker of the octopus's arm: each click squashes it and shows its next look. When every
// object of the answer is shown, the view returns to the cleaning sink, its faucet changes and a
// pigeon rises.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class OctopusSucker : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> suckers;  // the sucker's looks in cycling order
    float schaleChangeTime = 0;           // seconds of each half of the squash
    std::vector<engine::ObjRef> answers;  // all active: solved
    float delayTime1 = 0;
    std::vector<engine::ObjRef> faucets;  // [0] shown before, [1] after
    float delayTime2 = 0;
    engine::ObjRef pigeon;
    float pigeonMoveTime = 0;

    static void Describe(engine::Schema<OctopusSucker>& s);
    void Start() override;
    void OnClick() override;

private:
    engine::Seq Squash();
    engine::Seq Solve();
    void NextLook();

    float scale_ = 1;     // the starting local x scale
    float squashed_ = 0.9f;
    engine::SeqHandle squash_;
};

}  // namespace game
