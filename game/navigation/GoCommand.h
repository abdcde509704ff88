// The script commands `go VIEW` and `views FOLDER` (docs/scripting.md).
//
// `go VIEW` walks from whatever view the game is in to VIEW as a player would: back through the
// bottom arrow (the way-back graph of ViewGraph, or an entry's `leave`), forward through the
// entries of the views files (ViewEntries), panning the panorama with the arrow keys until what
// it clicks is on screen. It decides one move at a time from the view the game is really in, so
// an event that takes the player somewhere else on the way is followed, and it fails naming the
// view it was in and the entry it tried. `views FOLDER` reads the views files it uses.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "game/navigation/ViewEntries.h"

namespace engine {
class World;
}

namespace game {

// One move of a walk: an entry forward (entry set) or the way back out of a view.
struct GoMove {
    std::optional<std::string> to;
    const ViewEntry* entry = nullptr;  // the entry used (forward, or the view whose `leave` is used)
    bool back = false;
    ViewAction action;                 // None on a way back: the bottom arrow
};

// The moves of a shortest walk from `from` to `to`, or empty (also when they are the same).
std::vector<GoMove> PlanWalk(const std::optional<std::string>& from, const std::optional<std::string>& to,
                             const ViewEntries& entries);

// Where a click on the object lands: the middle of its click area in world units (its position
// when it has none).
engine::Vec2 ClickPoint(engine::World& w, engine::ObjRef obj, bool& found);

}  // namespace game
