/*
 * A click plays the sound, activates the open book's objects, makes one of them transparent and
 * deactivates the closed book, which is this component's own object.
 */
#include "game/puzzles/BookOpen.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

void BookOpen::Describe(engine::Schema<BookOpen>& s) {
    s.summary("The closed book: a click opens it (shows its objects, the third of them invisible at first) and puts the closed book away.");
    s.field("onObjects", &BookOpen::onObjects).MinLength(3);
    s.field("sfxNumber", &BookOpen::sfxNumber);
}

void BookOpen::OnClick() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfxNumber);
    puzzles::ActivateAll(onObjects);
    // Index 2 is why Describe asks for at least three entries.
    gm->TransparencyOff(puzzles::At(onObjects, 2));
    gm->ActiveOff(object());
}

PORCELAIN_COMPONENT(BookOpen)

}  // namespace game
