/*
 * Turns one wheel of a padlock per click and opens the lock when the right digits show. The digits
 * are objects switched on and off, so the answer is tested by looking at which ones are active,
 * without reading numbers. Solved then blocks further input, lets the last digit settle and opens
 * the lock, either on the spot or behind a fade into another view.
 */
#include "game/puzzles/MatchPasswordClick.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/DigitWheel.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void MatchPasswordClick::Describe(engine::Schema<MatchPasswordClick>& s) {
    s.summary("A click wheel of a padlock: each click in its view shows its next digit; when every answer digit shows (and `ifOnClear` is active), the lock opens.");
    s.field("nowPosition", &MatchPasswordClick::nowPosition).KeepEmpty();
    s.field("numbers", &MatchPasswordClick::numbers).Length(kDigits);
    s.field("moveY", &MatchPasswordClick::moveY);
    s.field("moveTime", &MatchPasswordClick::moveTime);
    s.field("answers", &MatchPasswordClick::answers);
    s.field("buttons", &MatchPasswordClick::buttons);
    s.field("clearDelayTime", &MatchPasswordClick::clearDelayTime);
    s.field("zoomTime", &MatchPasswordClick::zoomTime);
    s.field("fadeInTime", &MatchPasswordClick::fadeInTime);
    s.field("zoomDelayTime", &MatchPasswordClick::zoomDelayTime);
    s.field("changeNowPosition", &MatchPasswordClick::changeNowPosition);
    s.field("fadeOutTime", &MatchPasswordClick::fadeOutTime);
    s.field("ifOnClear", &MatchPasswordClick::ifOnClear);
    s.field("clearOnObjects", &MatchPasswordClick::clearOnObjects);
    s.field("clearOffObjects", &MatchPasswordClick::clearOffObjects);
    s.field("clearArrow_1Bottom_2Middle_3Top", &MatchPasswordClick::clearArrow_1Bottom_2Middle_3Top);
}

void MatchPasswordClick::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    sound::SFXPlay(sfx::kRatchet);
    // the new digit starts at 0 and drops by moveY into place
    DigitWheel::Turn(*this, numbers, 0, moveY, moveTime);
    // An unset ifOnClear means there is no extra condition.
    const bool conditionMet = ifOnClear.isNone() || IsActive(ifOnClear);
    // The test runs within the click, not after the drop, so it relies on Turn having already
    // switched the digit objects.
    if (AllActive(answers) && conditionMet) StartSequence(Solved());
}

engine::Seq MatchPasswordClick::Solved() {
    auto* gm = GameManager::instance;
    gm->ScreenArrowNone();
    // Turned off at once, so the listed buttons cannot move a wheel away from the answer during
    // the waits below.
    CollidersOff(buttons);

    // Lets the last digit finish its drop before the unlock sound.
    co_await engine::Wait(moveTime);
    sound::SFXPlay(sfx::kUnlock);

    co_await engine::Wait(clearDelayTime);
    // Without a target view the lock opens in place, with no fade.
    if (!changeNowPosition) {
        Open();
        co_return;
    }
    StartSequence(gm->FadeIn(fadeInTime));

    // With a moveTime of 0.3, a clearDelayTime of 0.5 and a fadeInTime of 0.2, the view changes 1
    // second after the solving click.
    co_await engine::Wait(fadeInTime);
    gm->nowPosition = changeNowPosition;
    Open();
    // on the game manager: the objects just switched off may hold this wheel
    gm->StartSequence(gm->FadeOut(fadeOutTime));
}

// Shared by both endings of Solved. The arrows hidden at its start are set last, by number, and an
// object in both lists ends up inactive.
void MatchPasswordClick::Open() {
    ActivateAll(clearOnObjects);
    DeactivateAll(clearOffObjects);
    GameManager::instance->ScreenArrowByNumber(clearArrow_1Bottom_2Middle_3Top);
}

PORCELAIN_COMPONENT(MatchPasswordClick)

}  // namespace game
