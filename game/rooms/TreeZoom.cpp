/*
 * Describes and registers a component whose single field is a view name; no code here reads it.
 */
#include "game/rooms/TreeZoom.h"

namespace game {

void TreeZoom::Describe(engine::Schema<TreeZoom>& s) {
    s.summary("The tree's close-up in cubicle 3: has no reaction of its own (the wound leads inside) and keeps its view field for scenes that name it.");
    s.field("nowPosition", &TreeZoom::nowPosition);
}

PORCELAIN_COMPONENT(TreeZoom)

}  // namespace game
