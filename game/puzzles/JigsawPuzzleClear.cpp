/*
 * Decides on each pointer release whether the jigsaw is finished and, if so, gives the feedback
 * and switches the scene objects. The test only reads the pieces' local positions, so it depends
 * on the drag having already written them. Targets are matched to pieces by index across three
 * parallel lists.
 */
#include "game/puzzles/JigsawPuzzleClear.h"

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

void JigsawPuzzleClear::Describe(engine::Schema<JigsawPuzzleClear>& s) {
    s.summary("The jigsaw's solution test, run whenever a piece is released: every piece within `gap` of its place on both axes solves the puzzle.");
    s.field("clearEffect", &JigsawPuzzleClear::clearEffect);
    s.field("clearEffectDark", &JigsawPuzzleClear::clearEffectDark);
    s.field("pieces", &JigsawPuzzleClear::pieces);
    s.field("clearX", &JigsawPuzzleClear::clearX);
    s.field("clearY", &JigsawPuzzleClear::clearY);
    s.field("gap", &JigsawPuzzleClear::gap);
    s.field("clearOnObejects", &JigsawPuzzleClear::clearOnObejects);
    s.field("clearOffObjects", &JigsawPuzzleClear::clearOffObjects);
    s.field("clearSfxNumber", &JigsawPuzzleClear::clearSfxNumber);
}

bool JigsawPuzzleClear::AllInPlace() const {
    int count = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        // A piece without both coordinates is skipped uncounted, so the count stays below the
        // number of pieces and the puzzle cannot be solved.
        if (i >= clearX.size() || i >= clearY.size()) {
            engine::LogOnce("jigsaw clear \"" + gameObject().path() + "\" has no target for piece " + std::to_string(i));
            continue;
        }
        engine::Vec3 p = pieces[i]->localPosition();
        // Each axis is tested by itself, so the accepted area is a square: with a target x of 100
        // and a gap of 5, any x from 95 to 105 passes.
        if (p.x >= clearX[i] - gap && p.x <= clearX[i] + gap && p.y >= clearY[i] - gap && p.y <= clearY[i] + gap)
            ++count;
    }
    return count == int(pieces.size());
}

void JigsawPuzzleClear::OnPointerUp() {
    if (!AllInPlace()) return;
    auto* gm = GameManager::instance;
    // At most one effect runs, in this order of priority.
    if (clearEffect) gm->ClearEffect();
    else if (clearSfxNumber != 0) sound::SFXPlay(clearSfxNumber);
    else if (clearEffectDark) gm->ClearEffectDark();
    puzzles::ActivateAll(clearOnObejects);
    puzzles::DeactivateAll(clearOffObjects);
}

PORCELAIN_COMPONENT(JigsawPuzzleClear)

}  // namespace game
