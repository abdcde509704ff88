// The wound in the tree's bark: the box cutter opens it (and is kept); the open wound takes
// the player inside the tree.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"
#include "game/navigation/ViewLookahead.h"

namespace game {

class TreeWound : public engine::Component, public LeadsToView {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;              // the item that cuts the wound open
    std::vector<engine::ObjRef> wounds;  // [0] the closed wound, [1] the opened wound
    static constexpr float kInsideX = 15360, kInsideY = -2160;  // inside: four screens right, one down

    static void Describe(engine::Schema<TreeWound>& s);
    void OnClick() override;
    std::optional<engine::LookaheadView> ViewAhead(engine::World& w, const GameManager& gm) const override;

private:
    engine::Seq Cut();
    engine::Seq Enter();
};

}  // namespace game
