// The sheep's mouth: under a short fade the camera goes to a screen of its own (the background
// reset), and the view takes the new name. The arrows stay as they are.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

class SheepMouseCameraMove : public engine::Component, public LeadsToView {
public:
    std::optional<std::string> nowPosition;
    std::optional<std::string> changePosition;  // set as is (empty stays empty)
    float targetX = 0;  // the main camera's local position in the new view
    float targetY = 0;

    static void Describe(engine::Schema<SheepMouseCameraMove>& s);
    void OnClick() override;
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;

private:
    engine::Seq Enter();
};

}  // namespace game
