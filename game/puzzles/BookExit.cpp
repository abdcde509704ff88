/*
 * A click plays the click sound, has the game manager run ScreenArrowBottom, then deactivates the
 * referenced close-up.
 */
#include "game/puzzles/BookExit.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"

namespace game {

void BookExit::Describe(engine::Schema<BookExit>& s) {
    s.summary("Closes the open book's close-up.");
    s.field("book", &BookExit::book);
}

void BookExit::OnClick() {
    sound::SFXPlay(sfx::kClick);
    GameManager::instance->ScreenArrowBottom();
    GameManager::instance->ActiveOff(book);
}

PORCELAIN_COMPONENT(BookExit)

}  // namespace game
