/*
 * Checks clicks on the head's parts against a fixed order, using the shown marks as the only
 * record of progress. Each click starts React, which shows the reacting face, compares this part
 * with the answer entry at the current mark count, and then adds a mark, solves or starts over.
 * Except after the solving click, the resting face and the click area return after
 * `faceChangeTime`.
 */
#include "game/puzzles/ToiletHead.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;
using puzzles::IsActive;

namespace {
}  // namespace

void ToiletHead::Describe(engine::Schema<ToiletHead>& s) {
    s.summary("One part (an eye, the nose, the mouth) of the head in cubicle 1's toilet: a click makes it react; seven clicks in the face-care poster's order solve it.");
    s.field("nowPosition", &ToiletHead::nowPosition);
    s.field("leftEye", &ToiletHead::leftEye);
    s.field("rightEye", &ToiletHead::rightEye);
    s.field("nose", &ToiletHead::nose);
    s.field("mouse", &ToiletHead::mouse);
    s.field("face", &ToiletHead::face).Length(2);
    s.field("faceChangeTime", &ToiletHead::faceChangeTime);
    s.field("answerCount", &ToiletHead::answerCount).Length(kMarks);
    s.field("clearObejcts", &ToiletHead::clearObejcts).Length(2);
    s.field("ifOnClear", &ToiletHead::ifOnClear);
}

std::optional<ToiletHead::Part> ToiletHead::part() const {
    if (leftEye) return Part::LeftEye;
    if (rightEye) return Part::RightEye;
    if (nose) return Part::Nose;
    if (mouse) return Part::Mouth;
    return std::nullopt;
}

int ToiletHead::Progress() const {
    int c = 0;
    for (auto m : answerCount) c += IsActive(m);
    return c;
}

void ToiletHead::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(React());
}

engine::Seq ToiletHead::React() {
    auto* gm = GameManager::instance;
    const std::optional<Part> me = part();
    // A component with no flag set matches no entry, so each of its clicks clears the marks.
    auto isElement = [&me](int i) { return me && *me == kAnswer[i]; };  // i counted from 0

    gm->ColliderOff(object());
    gm->ActiveOn(At(face, 1));
    gm->ActiveOff(At(face, 0));

    // The count is taken before any mark changes and doubles as the index of the expected part.
    // This relies on marks being shown from the front without gaps: three shown marks mean entry
    // 3, the mouth, is due.
    const int c = Progress();
    const bool counting = IsActive(ifOnClear);
    if (counting && c >= 0 && c < kMarks && isElement(c)) {
        // a correct click: one more mark
        sound::SFXPlay(sfx::kClick);
        gm->ActiveOn(At(answerCount, c));
    } else if (counting && c == kMarks && isElement(kMarks)) {
        // the final click: the part keeps its reaction, its click area stays off
        gm->ClearEffect();
        gm->ActiveOn(At(clearObejcts, 1));
        gm->ActiveOff(At(clearObejcts, 0));
        co_return;
    } else {
        // any other click clears the marks; the answer's first part starts a new attempt
        sound::SFXPlay(sfx::kClick);
        puzzles::DeactivateAll(answerCount);
        // A wrong nose click after three marks leaves one mark, not zero, while a wrong left eye
        // leaves none.
        if (isElement(0)) gm->ActiveOn(At(answerCount, 0));
    }

    co_await engine::Wait(faceChangeTime);
    gm->ActiveOn(At(face, 0));
    gm->ActiveOff(At(face, 1));
    // The click area returns last, so the same part cannot start a second reaction during the
    // first.
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(ToiletHead)

}  // namespace game
