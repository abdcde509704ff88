#include "game/rooms/TreeZoom.h"

namespace game {

void TreeZoom::Describe(engine::Schema<TreeZoom>& s) { s.field("nowPosition", &TreeZoom::nowPosition); }

PORCELAIN_COMPONENT(TreeZoom)

}  // namespace game
