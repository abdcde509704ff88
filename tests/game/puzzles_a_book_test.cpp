// The shelf, the clock, the paper and the book: a shelf swap and its solution, the clock's
// tolerance and angle range, page turning and its buttons, the book's pulse, the close-ups,
// and the book lock opened from its wheels.
#include "game/puzzles/BookExit.h"
#include "game/puzzles/BookMatchPassword.h"
#include "game/puzzles/BookNextPage.h"
#include "game/puzzles/BookOpen.h"
#include "game/puzzles/BookPasswordButton.h"
#include "game/puzzles/BookPreviousPage.h"
#include "game/puzzles/BookZoom.h"
#include "game/puzzles/BookshelfGame.h"
#include "game/puzzles/ClockClearCheck.h"
#include "game/puzzles/LockBookZoom.h"
#include "game/puzzles/PaperFlip.h"
#include "game/puzzles/PaperZoomToggle.h"
#include "engine/Log.h"
#include "puzzles_a_fixture.h"

using namespace engine;

namespace gametest {
namespace {

// Checks the shelf, clock, book, paper and book lock by clicking objects in a test world and
// reading back what is shown, where it stands and which sounds were played. Each test makes its
// components, fills in their fields, then clicks and, where something takes time, steps the clock
// past it. Sound counts keep growing within a test, so repeated cases compare with the count taken
// before the click. Components with a nowPosition get the same string as gm->nowPosition, so that
// they take clicks. The shelf and the open book have fixtures that prepare their starting state.
class PuzzlesABook : public PuzzlesAFixture {};

// Leaves the shelf one swap away from solved: exchanging books 0 and 2 puts all thirteen in order.
class PuzzlesAShelf : public PuzzlesAFixture {
protected:
    std::vector<ObjRef> books;
    ObjRef marker = Obj("Marker", {0, -125, 2}, false);
    ObjRef prize = Obj("ShelfPrize", {}, false);

    // 13 books in their slots, with books 0 and 2 exchanged
    PuzzlesAShelf() {
        gm->nowPosition = "Shelf";
        for (int i = 0; i < 13; ++i) books.push_back(MakeSprite("Book" + std::to_string(i), {}, {0, 0, 0}, true, {40, 100}));
        // This needs a second loop: each component is given the whole list, which is complete only
        // once the first loop has made all thirteen books.
        for (int i = 0; i < 13; ++i) {
            // Book 0 goes to slot 2, book 2 to slot 0 and the rest to their own. With slots 46
            // apart, book 0 starts at x 92 and book 2 at x 0.
            const int slot = i == 0 ? 2 : i == 2 ? 0 : i;
            books[i]->setLocalPosition({46.0f * slot, 22, 1});
            auto* b = books[i]->AddComponent<game::BookshelfGame>();
            b->nowPosition = "Shelf";
            b->books = books;
            b->up = marker;
            b->gap = 1;
            b->clearOnObjects = {prize};
        }
    }
};

TEST_F(PuzzlesAShelf, SelectingAndClickingAnotherBookSwapsThemAndSolvesTheShelf) {
    // Book 1 keeps its slot at x 46 but starts at y 0 instead of 22. The shelf must still come out
    // solved below, so this height must not stand in the way.
    books[1]->setLocalPosition({46, 0, 1});  // lifted off its rest
    Click(books[2]);  // book 2 stands in slot 0
    ASSERT_TRUE(marker->activeSelf());
    // The marker stands at the x of the selected book, here 0, with its own y and z unchanged.
    EXPECT_EQ(marker->localPosition(), (Vec3{0, -125, 2}));
    Click(books[2]);  // the selected book again: deselected
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(prize->activeSelf());

    Click(books[0]);  // selected at x 92
    Click(books[2]);  // clicked at x 0
    EXPECT_FALSE(marker->activeSelf());
    // The two x values are exchanged: 92 and 0 become 0 and 92, which are 46 * 0 and 46 * 2, the
    // books' own slots. That completes the order and brings the prize.
    EXPECT_EQ(books[0]->localPosition(), (Vec3{0, 22, 1}));
    EXPECT_EQ(books[2]->localPosition(), (Vec3{92, 22, 1}));
    EXPECT_TRUE(prize->activeSelf());
    EXPECT_TRUE(gameClearFade->activeSelf());
    // One sound for each of the four clicks: select and deselect book 2, then select book 0 and
    // swap.
    EXPECT_EQ(Played(1), 4);
}

TEST_F(PuzzlesAShelf, TheShelfIgnoresClicksWhileItsLastBookIsAway) {
    // A hidden last book stands for a solved shelf, so a click must neither mark a book nor make a
    // sound.
    books[12]->SetActive(false);
    Click(books[0]);
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_EQ(Played(1), 0);
}

// A continued game: the last book is put away (the shelf was solved) but the books' places were
// not saved; shown again, every book stands in its own slot. Unsolved, they stay where they are.
TEST_F(PuzzlesAShelf, ShownAgainSolvedTheBooksStandInOrder) {
    books[5]->setLocalPosition({0, 22, 1});
    // Hiding and showing is what makes a book reconsider its place. Book 12 is still shown, so the
    // shelf counts as unsolved and book 5 keeps the wrong x of 0.
    books[5]->SetActive(false);
    books[5]->SetActive(true);
    EXPECT_EQ(books[5]->localPosition(), (Vec3{0, 22, 1})) << "not solved: it stays";

    // From here the shelf counts as solved. Book 12 is left out of the loop below because showing
    // it again would take that sign away.
    books[12]->SetActive(false);
    for (int i : {0, 2, 5}) {
        books[i]->SetActive(false);
        books[i]->SetActive(true);
    }
    EXPECT_EQ(books[0]->localPosition(), (Vec3{0, 22, 1}));
    EXPECT_EQ(books[2]->localPosition(), (Vec3{92, 22, 1}));
    // Slot 5 is at 46 * 5 = 230, so this book really moved from the x 0 it was given above.
    EXPECT_EQ(books[5]->localPosition(), (Vec3{230, 22, 1}));
}

TEST_F(PuzzlesAShelf, AShelfWithFewerThanThirteenBooksDoesNothing) {
    auto* b = books[0]->GetComponent<game::BookshelfGame>();
    // The place still matches and the last book is still shown, so the short list is what makes
    // the click do nothing.
    b->books.resize(5);
    Click(books[0]);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(PuzzlesABook, TheClockCountsHandsWithinItsGapInZeroToThreeSixty) {
    struct Case {
        const char* name;
        float handZ, answer;
        bool opens;
    };
    // With gap 1, 91 differs from 90 by exactly 1 and opens, while 91.5 differs by 1.5 and does
    // not. A hand at -90 is read as 270, which is 360 away from an answer of -90, so answers have
    // to be written in the range 0 to 360.
    const Case cases[] = {
        {"89.5 against 90", 89.5f, 90, true},
        {"91 against 90, on the bound", 91, 90, true},
        {"91.5 against 90", 91.5f, 90, false},
        {"-90 is read as 270", -90, -90, false},
        {"270 against 270", 270, 270, true},
    };
    int i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ObjRef hand = Obj("Hand" + std::to_string(i));
        hand->setLocalEulerAngles({0, 0, c.handZ});
        ObjRef opened = Obj("ClockOpen" + std::to_string(i), {}, false);
        // Clocks from earlier cases stay in the world, so each new one stands 300 further right,
        // from -1500 to -300, to keep the click on its own clock.
        auto* clock = Make<game::ClockClearCheck>("Clock" + std::to_string(i), {-1500.0f + 300 * i, 0, 0});
        clock->hands = {hand};
        clock->answerZ = {c.answer};
        clock->delayTime = 0.2f;
        clock->gap = 1;
        clock->clearOnObjects = {opened};
        const int sounds = Played(67);
        Click(clock->object());
        EXPECT_FALSE(opened->activeSelf());  // after delayTime
        // 0.25 is just past the delay of 0.2, so a clock that is going to open has done so by now.
        StepSeconds(0.25);
        EXPECT_EQ(opened->activeSelf(), c.opens);
        EXPECT_EQ(Played(67) - sounds, c.opens ? 1 : 0);
        ++i;
    }
}

TEST_F(PuzzlesABook, TheClockChecksOnlyWhileItsLockIsOpenAndNeedsAnAnswerForEveryHand) {
    ObjRef lock = Obj("ClockLock", {}, false), opened = Obj("ClockOpen", {}, false);
    ObjRef h1 = Obj("Hour"), h2 = Obj("Minute");
    h1->setLocalEulerAngles({0, 0, 60});
    h2->setLocalEulerAngles({0, 0, 180});
    auto* clock = Make<game::ClockClearCheck>("Clock", {0, 0, 0});
    clock->hands = {h1, h2};
    clock->answerZ = {60};  // the minute hand has no answer
    clock->gap = 2;
    clock->lockClear = lock;
    clock->clearOnObjects = {opened};
    lock->SetActive(true);
    // The lock is open and the hour hand matches its 60, so the missing second answer is what
    // keeps the clock shut.
    Click(clock->object());
    StepSeconds(0.1);
    EXPECT_FALSE(opened->activeSelf());
    clock->answerZ = {60, 180};
    // Both hands now have matching answers, which leaves the inactive lock as the one obstacle.
    lock->SetActive(false);
    Click(clock->object());
    StepSeconds(0.1);
    EXPECT_FALSE(opened->activeSelf());
    lock->SetActive(true);
    Click(clock->object());
    // The same wait of 0.1 is enough for the clock to open here, so the two refusals above were
    // not just an opening still on its way.
    StepSeconds(0.1);
    EXPECT_TRUE(opened->activeSelf());
}

// An open book of five pages, starting on page 0, with a next and a previous button that share the
// page list and point at each other.
class PuzzlesAOpenBook : public PuzzlesAFixture {
protected:
    std::vector<ObjRef> pages;
    ObjRef bookObj = Obj("OpenBook");
    game::BookNextPage* next = Make<game::BookNextPage>("Next", {600, 0, 0});
    game::BookPreviousPage* previous = Make<game::BookPreviousPage>("Previous", {-600, 0, 0});

    PuzzlesAOpenBook() {
        // The shown page is the state of the book: exactly one page starts active. The pages are
        // children of the book object, so they scale with it during a pulse.
        for (int i = 0; i < 5; ++i) pages.push_back(Obj("Page" + std::to_string(i), {}, i == 0, bookObj));
        next->pages = pages;
        next->book = bookObj;
        next->pageChangeScale = 0.1f;
        next->pageChangeTime = 0.4f;
        next->sfxNumber = 9;
        next->previousButton = previous->object();
        previous->next = next->ref<game::BookNextPage>();
        previous->pages = pages;
        previous->nextButton = next->object();
        // On page 0 there is nothing to go back to, so the previous button starts transparent. The
        // buttons are hidden by alpha and stay active, so a click on one can still be sent and has
        // to be ignored.
        previous->object()->setTint({1, 1, 1, 0});
    }
    // Works the page number out from the list instead of counting clicks, so it shows what the
    // buttons really did.
    int Page() const { return game::BookNextPage::ActivePage(pages); }
};

TEST_F(PuzzlesAOpenBook, PagesTurnBothWaysAndTheButtonsHideAtTheEnds) {
    Click(previous->object());  // invisible on page 0: nothing
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(Played(9), 0);
    Click(next->object());
    EXPECT_EQ(Page(), 1);
    EXPECT_EQ(previous->object()->tint().a, 1);
    for (int p = 2; p <= 4; ++p) Click(next->object());
    EXPECT_EQ(Page(), 4);
    EXPECT_EQ(next->object()->tint().a, 0);
    Click(next->object());  // invisible: nothing
    EXPECT_EQ(Page(), 4);
    // Four turns lead from page 0 to page 4. The clicks on the invisible buttons at both ends add
    // no sound.
    EXPECT_EQ(Played(9), 4);
    Click(previous->object());
    EXPECT_EQ(Page(), 3);
    EXPECT_EQ(next->object()->tint().a, 1);
    for (int p = 2; p >= 0; --p) Click(previous->object());
    EXPECT_EQ(Page(), 0);
    EXPECT_EQ(previous->object()->tint().a, 0);
    EXPECT_EQ(Played(9), 8);  // the previous button pulses with the next button's sound
}

TEST_F(PuzzlesAOpenBook, APulseShrinksInTimeWithItsDepthAndGrowsBack) {
    struct Case {
        float scale;
        double shrink;
    };
    // With a pageChangeTime of 0.4, a pulse 0.1 deep shrinks for 0.2 and one 0.02 deep for 0.1.
    // Growing back takes 0.2 in both, so the book is whole again after about 0.4 and 0.3.
    const Case cases[] = {{0.1f, 0.2}, {0.02f, 0.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shrink);
        bookObj->setLocalScale({1, 1, 1});
        next->pageChangeScale = c.scale;
        // The click of the previous case turned to page 1, so the book is put back on page 0 with
        // a visible next button.
        pages[0]->SetActive(true);
        for (int i = 1; i < 5; ++i) pages[i]->SetActive(false);
        next->object()->setTint({1, 1, 1, 1});
        // Clearing first makes sure that the last line read below was written by this click. That
        // line has to begin with the shrink time as a number, or stod throws.
        engine::ClearLog();
        Click(next->object());
        ASSERT_FALSE(engine::LogLines().empty());
        EXPECT_NEAR(std::stod(engine::LogLines().back()), c.shrink, 1e-6);  // the shrink time
        // follow the pulse: the smallest scale and when it is reached, and when it is whole again
        const double start = w.time() - kDt;
        float smallest = 1;
        double smallestAt = 0, whole = 0;
        // Stops at the first frame where the scale is back at 1, or after one second. A pulse that
        // never ends leaves whole at 0 and fails the check below. The shrink must already show in
        // the first frame, or the loop would take the untouched book for a finished one.
        while (w.time() < start + 1 && !whole) {
            StepFrames(1);
            const float x = bookObj->localScale().x;
            // The strict comparison keeps the first frame that reaches the smallest scale, even if
            // later frames repeat it.
            if (x < smallest) smallest = x, smallestAt = w.time() - start;
            if (x == 1 && bookObj->localScale().y == 1) whole = w.time() - start;
        }
        EXPECT_NEAR(smallest, 1 - c.scale, 1e-4);
        // Times are sampled once a frame, so they can be off by a few steps. The end of the pulse
        // gets one step more, as it follows two phases.
        EXPECT_NEAR(smallestAt, c.shrink, 2 * kDt);
        EXPECT_NEAR(whole, c.shrink + 0.2, 3 * kDt);
        StepFrames(3);
        EXPECT_FALSE(next->bookCoroutine);  // no pulse running
    }
}

TEST_F(PuzzlesABook, TheBookOpensZoomsAndCloses) {
    ObjRef closeUp = Obj("BookCloseUp", {}, false), pageA = Obj("PageA"), pageB = Obj("PageB", {}, false);
    ObjRef nextB = Obj("NextButton", {}, false), prevB = Obj("PreviousButton", {}, false);
    ObjRef spread = Obj("Spread", {}, false), lockPic = Obj("LockPicture", {}, false), cover = Obj("Cover", {}, false);
    auto* open = Make<game::BookOpen>("ClosedBook", {-800, 0, 0});
    open->onObjects = {spread, cover, lockPic};
    open->sfxNumber = 12;
    Click(open->object());
    EXPECT_TRUE(spread->activeSelf());
    EXPECT_TRUE(lockPic->activeSelf());
    // The lock picture is switched on with the others but must be fully transparent at first.
    EXPECT_EQ(lockPic->tint().a, 0);
    EXPECT_FALSE(open->object()->activeSelf());
    EXPECT_EQ(Played(12), 1);

    gm->nowPosition = "Desk";
    auto* zoom = Make<game::BookZoom>("BookOnDesk", {0, 0, 0});
    zoom->nowPosition = "Desk";
    zoom->bookZoom = closeUp;
    zoom->pages = {pageA, pageB};
    zoom->nextButton = nextB;
    zoom->previousButton = prevB;
    Click(zoom->object());
    EXPECT_TRUE(closeUp->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());
    EXPECT_EQ(prevB->tint().a, 0);  // opened on the first page
    // The next button was made inactive and opening the close-up must not switch it on.
    EXPECT_FALSE(nextB->activeSelf());

    auto* exit = Make<game::BookExit>("BookExit", {800, 0, 0});
    exit->book = closeUp;
    Click(exit->object());
    EXPECT_FALSE(closeUp->activeSelf());
    EXPECT_TRUE(BottomArrowOnly());
    // No sound number is assigned to the exit here, so 11 is the component's own.
    EXPECT_EQ(Played(11), 1);
}

TEST_F(PuzzlesABook, TheLockPictureEnlargesOnceEachTimeItIsShown) {
    auto* pic = Make<game::LockBookZoom>("LockPicture", {0, 0, 0});
    ObjRef o = pic->object();
    Click(o);
    EXPECT_EQ(o->localScale(), (Vec3{3.5f, 3.5f, 1}));
    // With its area off, the enlarged picture takes no second click. Hiding and showing it brings
    // back both the size and the area.
    EXPECT_FALSE(o->areaEnabled());
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(o->localScale(), (Vec3{1, 1, 1}));
    EXPECT_TRUE(o->areaEnabled());
}

TEST_F(PuzzlesABook, PaperFlipsAtTheSameSpeedWhenInterrupted) {
    ObjRef a = Obj("SideA"), b = Obj("SideB", {}, false);
    auto* paper = Make<game::PaperFlip>("Paper", {0, 0, 0});
    paper->photos = {a, b};
    paper->flipTime = 0.4f;
    paper->sfxNumber = 0;  // played whatever the number
    Click(paper->object());
    EXPECT_EQ(Played(0), 1);
    StepSeconds(0.45);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // Shrinking side A and growing side B take 0.4 each, so 0.9 in all is past the end of the
    // flip.
    StepSeconds(0.45);
    EXPECT_FLOAT_EQ(b->localScale().x, 1);

    Click(paper->object());  // back to A, interrupted half-way through the shrink
    StepSeconds(0.2);
    const float half = b->localScale().x;
    ASSERT_GT(half, 0.05f);
    Click(paper->object());  // B is still shown: the new flip shrinks it from where it is
    // The time left goes with the scale left: at a scale of 0.5 it is 0.5 * 0.4 = 0.2, plus a
    // margin of 0.05. A shrink restarted at the full 0.4 would still show B here.
    StepSeconds(half * 0.4f + 0.05);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
}

TEST_F(PuzzlesABook, ClosingThePaperSetsTheArrowsByNumberOrLeavesThemHidden) {
    ObjRef zoomed = Obj("PaperCloseUp", {}, false);
    auto* openIt = Make<game::PaperZoomToggle>("OpenPaper", {-600, 0, 0});
    openIt->on = true;
    openIt->zoomPapaer = zoomed;
    auto* closeIt = Make<game::PaperZoomToggle>("ClosePaper", {600, 0, 0});
    closeIt->zoomPapaer = zoomed;
    closeIt->sfxNumber = 6;
    Click(openIt->object());
    EXPECT_TRUE(zoomed->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());
    Click(closeIt->object());
    EXPECT_FALSE(zoomed->activeSelf());
    EXPECT_TRUE(AllArrowsHidden());  // 0 leaves them as they are
    EXPECT_EQ(Played(6), 1);
    closeIt->offArrowNumber_1Bottom_2Middle_3Top_4None = 1;
    // Opening again hides the arrows, so the bottom arrow seen afterwards comes from the close
    // with number 1.
    Click(openIt->object());
    Click(closeIt->object());
    EXPECT_TRUE(BottomArrowOnly());
}

TEST_F(PuzzlesABook, TheBookLockOpensWithItsDigitsAndBothConditions) {
    gm->nowPosition = "Book Lock";
    const int answer[4] = {5, 8, 1, 6};
    std::vector<ObjRef> answers;
    std::vector<game::BookMatchPassword*> wheels;
    for (int wI = 0; wI < 4; ++wI) {
        std::vector<ObjRef> ds;
        for (int d = 0; d < 10; ++d) ds.push_back(Obj("B" + std::to_string(wI) + "D" + std::to_string(d), {}, d == 0));
        auto* wheel = Make<game::BookMatchPassword>("BookWheel" + std::to_string(wI), {-900.0f + 400 * wI, 0, 0});
        wheel->nowPosition = "Book Lock";
        wheel->numbers = ds;
        wheels.push_back(wheel);
        // The answer is the digit object itself, so the lock is right when these four objects are
        // the ones shown on their wheels.
        answers.push_back(ds[answer[wI]]);
    }
    ObjRef clockOpen = Obj("ClockOpened", {}, false), shelfSolved = Obj("ShelfSolved");
    ObjRef openLock = Obj("OpenLock", {}, false), closedLock = Obj("ClosedLock");
    auto* button = Make<game::BookPasswordButton>("Confirm", {0, -600, 0});
    button->answers = answers;
    button->ifOnClear = {clockOpen, shelfSolved};
    // The order matters: the first is switched on when the lock opens, the second is switched off.
    button->books = {openLock, closedLock};

    // Each wheel starts at 0 and moves on one digit per click, so the answer is also the number of
    // clicks: 5, 8, 1 and 6.
    for (int wI = 0; wI < 4; ++wI)
        for (int k = 0; k < answer[wI]; ++k) Click(wheels[wI]->object());
    StepSeconds(0.1);
    EXPECT_GT(answers[3]->localPosition().y, 0);  // the last turned, still sliding down from 28.8 above
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(answers[3]->localPosition().y, 0);
    Click(button->object());
    EXPECT_FALSE(openLock->activeSelf());  // the clock is not open yet
    // The digits are right, yet one inactive condition is enough to refuse, and the refusal has
    // its own sound.
    EXPECT_EQ(Played(17), 1);
    clockOpen->SetActive(true);
    Click(button->object());
    EXPECT_TRUE(openLock->activeSelf());
    EXPECT_FALSE(closedLock->activeSelf());
    // One sound for each turn of a wheel, 20 in all; the confirm button adds none.
    EXPECT_EQ(Played(33), 5 + 8 + 1 + 6);
}

}  // namespace
}  // namespace gametest
