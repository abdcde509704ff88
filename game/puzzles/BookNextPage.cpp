/*
 * Turns a five-page book forward and runs the shrink-and-grow pulse for both page buttons. The
 * current page is found by looking for the active page object, so there is no page number to keep
 * in step. A click counts only while this button's alpha is 1; it then swaps the pages, updates
 * the buttons at either end and restarts the pulse.
 */
#include "game/puzzles/BookNextPage.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void BookNextPage::Describe(engine::Schema<BookNextPage>& s) {
    s.summary("The open book's next-page button (shown while its alpha is 1): turns one page forward and pulses the book.");
    s.field("pages", &BookNextPage::pages).Length(kPages);
    s.field("book", &BookNextPage::book);
    s.field("pageChangeScale", &BookNextPage::pageChangeScale);
    s.field("pageChangeTime", &BookNextPage::pageChangeTime);
    s.field("sfxNumber", &BookNextPage::sfxNumber);
    s.field("previousButton", &BookNextPage::previousButton);
}

void BookNextPage::Start() { bookCoroutine = {}; }

int BookNextPage::ActivePage(const std::vector<engine::ObjRef>& pages) {
    for (size_t i = 0; i < pages.size(); ++i)
        if (IsActive(pages[i])) return int(i);
    return -1;
}

void BookNextPage::ShowPage(const std::vector<engine::ObjRef>& pages, int from, int to) {
    GameManager::instance->ActiveOn(At(pages, to));
    GameManager::instance->ActiveOff(At(pages, from));
}

bool BookNextPage::Shown(engine::ObjRef button) { return button->tint().a == 1; }

void BookNextPage::OnClick() {
    if (!Shown(object())) return;
    auto* gm = GameManager::instance;
    const int page = ActivePage(pages);
    // On the last page, or with none active (-1), nothing turns, but the pulse below still runs.
    if (page >= 0 && page < kPages - 1) {
        ShowPage(pages, page, page + 1);
        if (page == 0) gm->TransparencyOn(previousButton);
        if (page + 1 == kPages - 1) gm->TransparencyOff(object());
    }
    RestartPulse();
}

void BookNextPage::RestartPulse() {
    // Two live pulses would both set the book's scale. The new one starts from whatever scale the
    // stopped one left.
    if (bookCoroutine) StopSequence(bookCoroutine);
    bookCoroutine = StartSequence(Pulse());
}

engine::Seq BookNextPage::Pulse() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfxNumber);
    const float target = 1 - pageChangeScale;
    const float s = book->localScale().x;
    // Less distance to shrink takes less time. With pageChangeScale 0.1 the target is 0.9: from
    // scale 1, 25 * 0.1 = 2.5 is capped at 1, giving half of pageChangeTime; from 0.92, 25 * 0.02
    // = 0.5 gives a quarter.
    const float shrinkTime = pageChangeTime * 0.5f * std::min(25 * std::fabs(target - s), 1.0f);
    std::ostringstream line;
    line << shrinkTime;
    engine::Log(line.str());
    StartSequence(gm->ScaleChange(book, target - s, target - s, shrinkTime));

    co_await engine::Wait(shrinkTime);
    // Sets the exact target, so the growth by pageChangeScale ends at 1 without carrying over an
    // error.
    book->setLocalScale({target, target, 1});
    StartSequence(gm->ScaleChange(book, pageChangeScale, pageChangeScale, pageChangeTime * 0.5f));

    co_await engine::Wait(pageChangeTime * 0.5f);
    book->setLocalScale({1, 1, 1});
    bookCoroutine = {};
}

PORCELAIN_COMPONENT(BookNextPage)

}  // namespace game
