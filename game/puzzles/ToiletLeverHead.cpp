/*
 * Plays a single flush that sinks a head and replaces this lever with another. Pull switches the
 * click area off and never on again, replaces the manager's view name while the head moves, and
 * restores it before the final swaps.
 */
#include "game/puzzles/ToiletLeverHead.h"

#include "game/core/GameManager.h"
#include "game/puzzles/FlushMotion.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

void ToiletLeverHead::Describe(engine::Schema<ToiletLeverHead>& s) {
    s.summary("The lever that flushes a head away: it sinks the head into the bowl with the flush, then hands the toilet over to another lever.");
    s.field("nowPosition", &ToiletLeverHead::nowPosition);
    s.field("leverRotateZ", &ToiletLeverHead::leverRotateZ);
    s.field("leverRotateTime", &ToiletLeverHead::leverRotateTime);
    s.field("sfxNumber", &ToiletLeverHead::sfxNumber);
    s.field("heads", &ToiletLeverHead::heads).MinLength(4);
    s.field("headMoveTime", &ToiletLeverHead::headMoveTime);
    s.field("levers", &ToiletLeverHead::levers).MinLength(2);
    s.field("smell", &ToiletLeverHead::smell);
}

void ToiletLeverHead::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(Pull());
}

engine::Seq ToiletLeverHead::Pull() {
    auto* gm = GameManager::instance;
    FlushMotion m(*this, leverRotateZ, leverRotateTime, sfxNumber);
    engine::ObjRef head = At(heads, 0);

    m.ClickAreaOff();
    gm->ActiveOff(smell);
    m.PlaySound();
    gm->ScreenArrowNone();
    // The view's own name is kept for the end of the sequence; until then the manager holds a
    // different one, so whatever reads it sees the changed value.
    std::optional<std::string> remembered = gm->nowPosition;
    gm->nowPosition = "On Lever";
    m.SwingDown();

    co_await m.UntilSwingBack();
    m.SwingBack();
    gm->ColliderOff(At(heads, 3));
    gm->ActiveOn(At(heads, 2));
    // Moving by the negated height brings the head to local y 0 from any start: at y 120 the move
    // is -120.
    StartSequence(gm->Move(head, 0, -head->localPosition().y, headMoveTime));

    co_await engine::Wait(headMoveTime);
    gm->nowPosition = remembered;
    gm->ColliderOn(At(heads, 3));
    gm->ActiveOn(At(heads, 1));
    // The head is hidden only after its move time is over and its successor is shown.
    gm->ActiveOff(head);
    gm->ScreenArrowBottom();
    gm->ActiveOn(At(levers, 1));
    // This sequence runs on the lever that `levers[0]` stands for, so switching it off is the last
    // step.
    gm->ActiveOff(At(levers, 0));
    // the lever's own click area stays off: the lever swap has replaced it
}

PORCELAIN_COMPONENT(ToiletLeverHead)

}  // namespace game
