// A piece laid in the jigsaw's frame: pressing it brings it to the top of the stack, dragging
// it follows the pointer within the frame's bounds.
#pragma once
#include <vector>

#include "engine/Math.h"
#include "engine/Registry.h"

namespace game {

class JigsawPuzzlePiece : public engine::Component {
public:
    std::vector<engine::ObjRef> pieces;  // all pieces of the puzzle (the same list on every piece)
    engine::ObjRef standardPosition;     // anchor of the drag bounds
    float clampMinX = 0, clampMaxX = 0, clampMinY = 0, clampMaxY = 0;  // around the anchor, unscaled
    int layerMin = 0;
    float posZMin = 0;
    float zoomScale = 1;                 // the close-up's scale, applied to the bounds
    engine::ObjRef steamManager;         // active on the desktop, inactive on mobile
    float mobilePosControlX = 0, mobilePosControlY = 0;  // finger-to-piece offset on mobile

    static void Describe(engine::Schema<JigsawPuzzlePiece>& s);
    void OnPointerDown() override;
    void OnPointerDrag() override;

private:
    engine::Vec3 PointerWorld() const;
    engine::Vec3 dragOffset_{};  // piece minus pointer at the press; z: the piece's z
};

}  // namespace game
