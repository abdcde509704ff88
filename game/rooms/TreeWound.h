// The wound in the tree's bark: the box cutter opens it (and is kept); the open wound takes
// the player inside the tree.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Registry.h"

namespace game {

class TreeWound : public engine::Component {
public:
    std::optional<std::string> nowPosition;
    std::string itemString;              // the item that cuts the wound open
    std::vector<engine::ObjRef> wounds;  // [0] the closed wound, [1] the opened wound

    static void Describe(engine::Schema<TreeWound>& s);
    void OnClick() override;

private:
    engine::Seq Cut();
    engine::Seq Enter();
};

}  // namespace game
