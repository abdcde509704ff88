// The stacking order of the jigsaw's pieces. Among N pieces the draw orders are exactly
// layerMin .. layerMin + N - 1 and the local z values posZMin .. posZMin - (N - 1), in the same
// order: the piece on top has the highest draw order and the lowest z, so it gets the clicks.
#pragma once
#include <vector>

#include "engine/Ref.h"

namespace game {

struct JigsawStacking {
    // Puts `piece` on top of `pieces` and the others below it in their present order. A piece
    // that is not in the list changes nothing (logged once); returns whether it was raised.
    static bool BringToTop(engine::ObjRef piece, const std::vector<engine::ObjRef>& pieces, int layerMin,
                           float posZMin);
    // The draw order of an object, 0 for one without a sprite.
    static int DrawOrder(engine::ObjRef o);
};

}  // namespace game
