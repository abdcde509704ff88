/*
 * Lets a laid piece be dragged without jumping to the pointer. The press records the distance
 * between piece and pointer and raises the piece in the stack; each drag step then adds that
 * distance to the current pointer position and clamps the result. A drag therefore relies on the
 * values left by the press before it.
 */
#include "game/puzzles/JigsawPuzzlePiece.h"

#include "engine/World.h"
#include "game/puzzles/JigsawStacking.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

void JigsawPuzzlePiece::Describe(engine::Schema<JigsawPuzzlePiece>& s) {
    s.summary("A piece laid in the jigsaw's frame: pressing it brings it to the top of the stack, dragging it follows the pointer within the frame's bounds.");
    s.field("pieces", &JigsawPuzzlePiece::pieces);
    s.field("standardPosition", &JigsawPuzzlePiece::standardPosition);
    s.field("clampMinX", &JigsawPuzzlePiece::clampMinX);
    s.field("clampMaxX", &JigsawPuzzlePiece::clampMaxX);
    s.field("clampMinY", &JigsawPuzzlePiece::clampMinY);
    s.field("clampMaxY", &JigsawPuzzlePiece::clampMaxY);
    s.field("layerMin", &JigsawPuzzlePiece::layerMin);
    s.field("posZMin", &JigsawPuzzlePiece::posZMin);
    s.field("zoomScale", &JigsawPuzzlePiece::zoomScale);
    s.field("steamManager", &JigsawPuzzlePiece::steamManager);
    s.field("mobilePosControlX", &JigsawPuzzlePiece::mobilePosControlX);
    s.field("mobilePosControlY", &JigsawPuzzlePiece::mobilePosControlY);
}

engine::Vec3 JigsawPuzzlePiece::PointerWorld() const {
    engine::Vec3 m = world().ScreenToWorld(world().input().pointer());
    // Zero z keeps the pointer's depth out of the drag, which takes its z from the piece.
    return {m.x, m.y, 0};
}

void JigsawPuzzlePiece::OnPointerDown() {
    engine::Vec3 p = gameObject().position();
    engine::Vec3 m = PointerWorld();
    // With the piece at x 40 and the pointer at 30 the offset is 10, so moving the pointer to 50
    // puts the piece at 60.
    dragOffset_ = {p.x - m.x, p.y - m.y, p.z};
    if (!puzzles::IsActive(steamManager)) {
        dragOffset_.x += mobilePosControlX;
        dragOffset_.y += mobilePosControlY;
    }
    // Raising changes draw order and z but not x or y, so the offset just taken stays valid.
    JigsawStacking::BringToTop(object(), pieces, layerMin, posZMin);
    // the drag keeps the raised z: the piece drawn on top is also the one the pointer finds
    dragOffset_.z = gameObject().position().z;
}

namespace {
float ClampTo(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}
}  // namespace

void JigsawPuzzlePiece::OnPointerDrag() {
    engine::Vec3 m = PointerWorld();
    // The anchor is read anew at each step, so the bounds follow it if it moves. With the anchor
    // at x 10, a zoomScale of 2 and a clampMinX of -50, the left bound is 10 - 100 = -90.
    engine::Vec3 s = standardPosition->position();
    float x = ClampTo(m.x + dragOffset_.x, s.x + zoomScale * clampMinX, s.x + zoomScale * clampMaxX);
    float y = ClampTo(m.y + dragOffset_.y, s.y + zoomScale * clampMinY, s.y + zoomScale * clampMaxY);
    gameObject().setPosition({x, y, dragOffset_.z});
}

PORCELAIN_COMPONENT(JigsawPuzzlePiece)

}  // namespace game
