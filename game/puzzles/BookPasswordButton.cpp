/*
 * Compares no numbers itself: the code is right when each object in answers is active, and the
 * first two entries of ifOnClear must be active as well.
 */
#include "game/puzzles/BookPasswordButton.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void BookPasswordButton::Describe(engine::Schema<BookPasswordButton>& s) {
    s.summary("The book lock's confirm button: with every answer digit showing and both conditions met, the lock opens (books[0] shown, books[1] hidden).");
    s.field("answers", &BookPasswordButton::answers);
    s.field("ifOnClear", &BookPasswordButton::ifOnClear).MinLength(2);
    s.field("books", &BookPasswordButton::books).MinLength(2);
}

void BookPasswordButton::OnClick() {
    // Played before the test, so a wrong code makes the sound too.
    sound::SFXPlay(sfx::kKnobTurn);
    // a missing condition entry is never met
    if (!AllActive(answers) || !IsActive(At(ifOnClear, 0)) || !IsActive(At(ifOnClear, 1))) return;
    // A failed try returns above and leaves both books as they were.
    GameManager::instance->ActiveOn(At(books, 0));
    GameManager::instance->ActiveOff(At(books, 1));
}

PORCELAIN_COMPONENT(BookPasswordButton)

}  // namespace game
