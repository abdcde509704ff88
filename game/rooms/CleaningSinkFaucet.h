// The cleaning sink's faucet: it has no handle until the handle is given; then it runs, and
// under a long fade the water fills the sink and the player is back in cubicle 4.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class CleaningSinkFaucet : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;
    // [0] without handle, [1] with handle, [2] running, [3] after the water
    std::vector<engine::ObjRef> faucets;
    engine::ObjRef cleaningSinkZoom;

    static void Describe(engine::Schema<CleaningSinkFaucet>& s);
    void OnClick() override;

private:
    engine::Seq FitHandle();
    engine::Seq RunWater();
};

}  // namespace game
