/*
 * Mirrors the next-page button, using its static helpers to test the alpha, find the page and swap
 * pages.
 */
#include "game/puzzles/BookPreviousPage.h"

#include "engine/Log.h"
#include "game/core/GameManager.h"

namespace game {

void BookPreviousPage::Describe(engine::Schema<BookPreviousPage>& s) {
    s.summary("The open book's previous-page button (shown while its alpha is 1): turns one page back and restarts the book's pulse kept by the next-page button.");
    s.field("next", &BookPreviousPage::next);
    s.field("pages", &BookPreviousPage::pages).Length(BookNextPage::kPages);
    s.field("nextButton", &BookPreviousPage::nextButton);
}

void BookPreviousPage::OnClick() {
    if (!BookNextPage::Shown(object())) return;
    auto* gm = GameManager::instance;
    const int page = BookNextPage::ActivePage(pages);
    // On page 0, or with none active (-1), nothing turns, but the pulse still restarts.
    if (page >= 1 && page < BookNextPage::kPages) {
        BookNextPage::ShowPage(pages, page, page - 1);
        // Leaving page 4 brings the next button back; going from 1 to 0 hides this one.
        if (page == BookNextPage::kPages - 1) gm->TransparencyOn(nextButton);
        if (page - 1 == 0) gm->TransparencyOff(object());
    }
    // The pulse's handle is kept by the next-page button, so going through it stops a pulse that
    // either button started.
    if (BookNextPage* n = next.get()) n->RestartPulse();
    else engine::LogOnce("previous-page button \"" + gameObject().path() + "\" has no next-page button to pulse the book");
}

PORCELAIN_COMPONENT(BookPreviousPage)

}  // namespace game
