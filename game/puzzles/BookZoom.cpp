/*
 * A click in the right view shows the close-up, hides the screen arrows, then picks the page
 * buttons from whichever page object is active, testing entry 0 before entry 1.
 */
#include "game/puzzles/BookZoom.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void BookZoom::Describe(engine::Schema<BookZoom>& s) {
    s.summary("Shows the open book in its close-up, with the page buttons that fit the page it is open at.");
    s.field("nowPosition", &BookZoom::nowPosition).KeepEmpty();
    s.field("bookZoom", &BookZoom::bookZoom);
    s.field("sfxNumber", &BookZoom::sfxNumber);
    s.field("pages", &BookZoom::pages).MinLength(2);
    s.field("nextButton", &BookZoom::nextButton);
    s.field("previousButton", &BookZoom::previousButton);
}

void BookZoom::OnClick() {
    auto* gm = GameManager::instance;
    if (!gm->IsView(nowPosition)) return;
    sound::SFXPlay(sfxNumber);
    gm->ActiveOn(bookZoom);
    gm->ScreenArrowNone();
    // The first two branches touch one button and leave the other as it stands; with neither page
    // active, both buttons are switched on.
    if (IsActive(At(pages, 0))) {
        gm->TransparencyOff(previousButton);
    } else if (IsActive(At(pages, 1))) {
        gm->TransparencyOff(nextButton);
    } else {
        gm->ActiveOn(previousButton);
        gm->ActiveOn(nextButton);
    }
}

PORCELAIN_COMPONENT(BookZoom)

}  // namespace game
