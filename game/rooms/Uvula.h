// The uvula in the sheep's mouth swings left and right when clicked, five turns of its own
// lengths, and takes no click while it swings.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class Uvula : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::vector<float> leftMoves;   // z degrees of the three swings to the left
    std::vector<float> rightMoves;  // z degrees of the two swings to the right
    std::vector<float> moveTimes;   // seconds of the five swings, in order

    static void Describe(engine::Schema<Uvula>& s);
    void OnClick() override;

private:
    engine::Seq Swing();
};

}  // namespace game
