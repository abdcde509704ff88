/*
 * Passes clicks made in its own view on to DigitWheel::Turn with the digits, the slide distance
 * and the slide time, and keeps no count of the digit itself.
 */
#include "game/puzzles/BookMatchPassword.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/DigitWheel.h"

namespace game {

void BookMatchPassword::Describe(engine::Schema<BookMatchPassword>& s) {
    s.summary("A digit wheel of the book's lock: each click in its view shows the next digit, sliding it in from moveY units away.");
    s.field("nowPosition", &BookMatchPassword::nowPosition).KeepEmpty();
    s.field("numbers", &BookMatchPassword::numbers);
    s.field("moveY", &BookMatchPassword::moveY);
    s.field("moveTime", &BookMatchPassword::moveTime);
}

void BookMatchPassword::OnClick() {
    // In another view the click is dropped before the sound, so nothing is heard or turned.
    if (!GameManager::instance->IsView(nowPosition)) return;
    sound::SFXPlay(sfx::kRatchet);
    // the new digit starts moveY away and slides into place at y = 0
    DigitWheel::Turn(*this, numbers, -moveY, moveY, moveTime);
}

PORCELAIN_COMPONENT(BookMatchPassword)

}  // namespace game
