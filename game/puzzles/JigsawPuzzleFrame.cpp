/*
 * Turns the selected inventory item into a piece lying in the frame. A click in the right view
 * looks the item up by name, and the index found picks the piece to lay. Laying shows the piece,
 * places it under the pointer inside the bounds, uses up the item and finally hands the piece to
 * JigsawStacking, which settles its depth.
 */
#include "game/puzzles/JigsawPuzzleFrame.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/JigsawStacking.h"

namespace game {

void JigsawPuzzleFrame::Describe(engine::Schema<JigsawPuzzleFrame>& s) {
    s.summary("The jigsaw's empty frame: a selected piece item used on it is laid where the pointer is, within the frame and on top of the pieces already laid.");
    s.field("nowPosition", &JigsawPuzzleFrame::nowPosition);
    s.field("itemStrings", &JigsawPuzzleFrame::itemStrings);
    s.field("photoPieces", &JigsawPuzzleFrame::photoPieces);
    s.field("clampMinX", &JigsawPuzzleFrame::clampMinX);
    s.field("clampMaxX", &JigsawPuzzleFrame::clampMaxX);
    s.field("clampMinY", &JigsawPuzzleFrame::clampMinY);
    s.field("clampMaxY", &JigsawPuzzleFrame::clampMaxY);
    s.field("layerMin", &JigsawPuzzleFrame::layerMin);
    s.field("posZMin", &JigsawPuzzleFrame::posZMin);
}

void JigsawPuzzleFrame::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition)) return;
    for (size_t i = 0; i < itemStrings.size(); ++i) {
        if (gm->inventory.inventorySelectString != itemStrings[i]) continue;
        if (i >= photoPieces.size()) {
            // An item name without a matching piece is logged and the item is not used up.
            engine::LogOnce("jigsaw frame \"" + gameObject().path() + "\" has no piece for item " + itemStrings[i]);
            continue;
        }
        Lay(photoPieces[i]);
    }
}

void JigsawPuzzleFrame::Lay(engine::ObjRef piece) {
    auto* gm = GameManager::instance;
    gm->ActiveOn(piece);
    engine::Vec3 at = world().ScreenToWorld(world().input().pointer());
    // The pointer is known in world space but the bounds are local, so the piece is placed in
    // world space first and its local position read back for clamping.
    piece->setPosition({at.x, at.y, kLaidZ});
    engine::Vec3 p = piece->localPosition();
    // With bounds of -100 and 100, a local x of 120 becomes 100 and -130 becomes -100.
    p.x = std::max(std::min(p.x, clampMaxX), clampMinX);
    p.y = std::max(std::min(p.y, clampMaxY), clampMinY);
    piece->setLocalPosition({p.x, p.y, kLaidZ});
    sound::SFXPlay(sfx::kSuccess);
    gm->useItem();
    // This replaces the provisional z set above. The whole list is restacked, including pieces not
    // yet laid, so each keeps its own slot.
    JigsawStacking::BringToTop(piece, photoPieces, layerMin, posZMin);
}

PORCELAIN_COMPONENT(JigsawPuzzleFrame)

}  // namespace game
