// The jigsaw's solution test, run whenever a piece is released: every piece within `gap` of
// its place on both axes solves the puzzle.
#pragma once
#include <vector>

#include "engine/Registry.h"

namespace game {

class JigsawPuzzleClear : public engine::Component {
public:
    bool clearEffect = false;
    bool clearEffectDark = false;  // used only when neither clearEffect nor clearSfxNumber is
    std::vector<engine::ObjRef> pieces;
    std::vector<float> clearX, clearY;  // target local position of each piece
    float gap = 0;
    std::vector<engine::ObjRef> clearOnObejects, clearOffObjects;
    int clearSfxNumber = 0;  // 0: none

    static void Describe(engine::Schema<JigsawPuzzleClear>& s);
    void OnPointerUp() override;

    // Whether every piece lies within gap of its target (bounds included). A piece without a
    // target never does.
    bool AllInPlace() const;
};

}  // namespace game
