// The wobble of a clicked tooth: a little tilt one way, twice as far the other way, and back,
// in half a second, with the tooth's click area off meanwhile. It goes on after the teeth
// puzzle is solved.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class TeethShake : public engine::Component {
public:
    static constexpr float kWobble = 2;  // degrees: -2 first for an upper tooth, +2 for a lower one
    static constexpr float kQuarter = 0.125f;

    bool nextTooth_UpTrue_DownFalse = false;  // true: a tooth of the upper row
    std::optional<std::string> nowPosition;

    static void Describe(engine::Schema<TeethShake>& s);
    void Start() override;
    void OnClick() override;

    float wobble() const { return wobble_; }

private:
    engine::Seq Wobble();
    float wobble_ = 0;
};

}  // namespace game
