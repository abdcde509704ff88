// The floor under the portrait: once both eyebrows lie there, a click goes to its own screen.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

class FloorEyebrowCameraMove : public engine::Component, public LeadsToView {
public:
    std::optional<std::string> nowPosition;  // empty: the plain panorama
    std::optional<std::string> changePosition;  // set as is (empty stays empty)
    std::vector<engine::ObjRef> eyebrows;    // both active: the floor answers
    static constexpr float kFloorX = 11520;  // its screen: three to the right

    static void Describe(engine::Schema<FloorEyebrowCameraMove>& s);
    void OnClick() override;
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;

private:
    engine::Seq Enter();
};

}  // namespace game
