// The vent of the pipe room: clicked while the mouse sits in it, the mouse tumbles out (half a
// turn on the way down) and lands on the floor. It happens once.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class PipeRoomVent : public engine::Component {
public:
    static constexpr float kLandingY = -1352.5f;  // local y where the falling mouse lands
    static constexpr float kFallTurnZ = -180;

    std::optional<std::string> nowPosition;
    std::vector<engine::ObjRef> mouse;  // [0] in the vent, [1] falling, [2] after the fall
    float moveTime = 0;                 // seconds of the fall
    float delayTime = 0;

    static void Describe(engine::Schema<PipeRoomVent>& s);
    void OnClick() override;

private:
    engine::Seq Drop();
};

}  // namespace game
