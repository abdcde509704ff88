/*
 * Counts clicks on a mouse hole and, at the set count, plays an eye that opens, looks around and
 * closes before the hole hides itself. OnClick does the counting and starts Eye, which runs the
 * scene from first frame to last. The count is reset only in Start.
 */
#include "game/puzzles/PipeRoomMouseHole.h"

#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

void PipeRoomMouseHole::Describe(engine::Schema<PipeRoomMouseHole>& s) {
    s.summary("A mouse hole in the pipe room: the tenth click opens an eye in it, which looks left, right and back, closes, and takes the hole away with it.");
    s.field("nowPosition", &PipeRoomMouseHole::nowPosition);
    s.field("eyes", &PipeRoomMouseHole::eyes).MinLength(1);
    s.field("eyeChangeGapTime", &PipeRoomMouseHole::eyeChangeGapTime);
    s.field("delayTime1", &PipeRoomMouseHole::delayTime1);
    s.field("pupil", &PipeRoomMouseHole::pupil);
    s.field("pupilMoveTime1", &PipeRoomMouseHole::pupilMoveTime1);
    s.field("pupilMoveTime2", &PipeRoomMouseHole::pupilMoveTime2);
    s.field("delayTime2", &PipeRoomMouseHole::delayTime2);
}

void PipeRoomMouseHole::Start() { clickCount_ = 0; }

void PipeRoomMouseHole::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    ++clickCount_;
    // Tested for equality, so the scene starts at the tenth click and an eleventh would not start
    // it again.
    if (clickCount_ == kClicksToOpen) StartSequence(Eye());
}

engine::Seq PipeRoomMouseHole::Eye() {
    auto* gm = GameManager::instance;
    // With no frames this is -1, and both frame loops are skipped.
    const int last = int(eyes.size()) - 1;

    gm->ScreenArrowNone();
    gm->ColliderOff(object());

    // opening: frame by frame; the last frame stays for delayTime1 in all
    for (int i = 0; i <= last; ++i) {
        // The new frame goes on before the old one goes off, so there is no moment without an eye.
        gm->ActiveOn(eyes[i]);
        if (i > 0) gm->ActiveOff(eyes[i - 1]);
        co_await engine::Wait(eyeChangeGapTime);
    }
    // The loop has already waited one gap on the last frame: with a gap of 0.1 and delayTime1 of
    // 1, 0.9 seconds remain.
    co_await engine::Wait(delayTime1 - eyeChangeGapTime);

    // the looks: left, across to the right, back to the middle
    StartSequence(gm->Move_SmoothStep(pupil, -kLook, 0, pupilMoveTime1));
    co_await engine::Wait(pupilMoveTime1 + delayTime2);
    // Twice the distance, since the pupil starts from the left: -10 + 20 = 10, and the last look's
    // -10 brings it back to 0.
    StartSequence(gm->Move_SmoothStep(pupil, 2 * kLook, 0, pupilMoveTime2));
    co_await engine::Wait(pupilMoveTime2 + delayTime2);
    StartSequence(gm->Move_SmoothStep(pupil, -kLook, 0, pupilMoveTime1));
    co_await engine::Wait(pupilMoveTime1 + delayTime1);

    // closing: the frames backwards
    for (int j = last; j >= 0; --j) {
        gm->ActiveOn(eyes[j]);
        if (j < last) gm->ActiveOff(eyes[j + 1]);
        co_await engine::Wait(eyeChangeGapTime);
    }

    // The closing loop hides each frame when the one before it appears, so the first frame is
    // still on here.
    gm->ActiveOff(At(eyes, 0));
    gm->ScreenArrowBottom();
    gm->ColliderOn(object());
    // Hidden last because this sequence runs on the same object.
    gm->ActiveOff(object());
}

PORCELAIN_COMPONENT(PipeRoomMouseHole)

}  // namespace game
