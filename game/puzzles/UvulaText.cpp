/*
 * Passes a click on to the game manager's text line, but only in the view named by nowPosition and
 * only while the clear object is inactive; other clicks return without effect.
 */
#include "game/puzzles/UvulaText.h"

#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

void UvulaText::Describe(engine::Schema<UvulaText>& s) {
    s.summary("The uvula of the mouth behind the mirror: a click wipes the letters the teeth have typed so far (until the teeth puzzle is solved).");
    s.field("nowPosition", &UvulaText::nowPosition);
    s.field("clear", &UvulaText::clear);
}

void UvulaText::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition) || puzzles::IsActive(clear)) return;
    gm->TextPrint("", 0);
}

PORCELAIN_COMPONENT(UvulaText)

}  // namespace game
