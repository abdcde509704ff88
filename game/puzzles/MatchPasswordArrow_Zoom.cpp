/*
 * Steps a dial of a close-up lock and, on the right combination, hands over by activating another
 * object. Turn follows the same begin, wait and end order around DialStrip as the plain arrow, but
 * success needs no timed sequence here. The activated object serves both as the signal to finish
 * and as the solved flag that the arrows check.
 */
#include "game/puzzles/MatchPasswordArrow_Zoom.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using namespace puzzles;

void MatchPasswordArrow_Zoom::Describe(engine::Schema<MatchPasswordArrow_Zoom>& s) {
    s.summary("An arrow of a dial lock inside a close-up: steps its dial like MatchPasswordArrow, but the opened lock only activates `clear`, which finishes it.");
    s.field("clear", &MatchPasswordArrow_Zoom::clear);
    s.field("up", &MatchPasswordArrow_Zoom::up);
    s.field("order", &MatchPasswordArrow_Zoom::order);
    s.field("nowPosition", &MatchPasswordArrow_Zoom::nowPosition);
    s.field("setArrow", &MatchPasswordArrow_Zoom::setArrow);
    s.field("dialNumbers", &MatchPasswordArrow_Zoom::dialNumbers);
    // The four strip values are scene fields here, whereas MatchPasswordArrow keeps them private
    // and fixed, so each close-up can match its own scale.
    s.field("moveY", &MatchPasswordArrow_Zoom::moveY);
    s.field("moveTime", &MatchPasswordArrow_Zoom::moveTime);
    s.field("defaultY_up", &MatchPasswordArrow_Zoom::defaultY_up);
    s.field("defaultY_down", &MatchPasswordArrow_Zoom::defaultY_down);
    s.field("ifClearOn", &MatchPasswordArrow_Zoom::ifClearOn);
    s.field("answer", &MatchPasswordArrow_Zoom::answer);
}

void MatchPasswordArrow_Zoom::OnClick() {
    if (IsActive(clear)) return;
    StartSequence(Turn());
}

engine::Seq MatchPasswordArrow_Zoom::Turn() {
    Strip().BeginTurn(*this, setArrow, At(dialNumbers, order), up);
    co_await engine::Wait(moveTime);
    co_await engine::NextFrame();
    // Solved is an ordinary call because nothing in it waits.
    if (Strip().EndTurn(*this, setArrow, ifClearOn, dialNumbers, answer)) Solved();
}

void MatchPasswordArrow_Zoom::Solved() {
    GameManager::instance->ScreenArrowNone();
    // From here on OnClick returns early, so no new turn can begin.
    GameManager::instance->ActiveOn(clear);
    sound::SFXPlay(sfx::kUnlock);
}

PORCELAIN_COMPONENT(MatchPasswordArrow_Zoom)

}  // namespace game
