// The tree's close-up in cubicle 3 needs no reaction of its own: it is entered by a camera
// zoom, and the way inside the tree is the wound (TreeWound), which moves the camera itself.
// TreeZoom keeps its view field so a scene may name it, and does nothing.
#pragma once
#include <optional>
#include <string>

#include "engine/Registry.h"

namespace game {

class TreeZoom : public engine::Component {
public:
    std::optional<std::string> nowPosition;

    static void Describe(engine::Schema<TreeZoom>& s);
};

}  // namespace game
