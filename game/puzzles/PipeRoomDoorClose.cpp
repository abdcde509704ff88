/*
 * Plays a timed scene in which an arm reaches out, draws back while two door leaves close, and
 * leaves the player in another view. OnClick checks the view and starts Close, which does all the
 * work in order. The moves run as sequences of their own, so the waits in Close must cover their
 * durations to keep the steps apart.
 */
#include "game/puzzles/PipeRoomDoorClose.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

namespace {
constexpr const char* kClosingView = "PipeRoomDoor";
constexpr const char* kCubicleView = "Toilet Cubicle 1";
}  // namespace

void PipeRoomDoorClose::Describe(engine::Schema<PipeRoomDoorClose>& s) {
    s.summary("The arm that pulls the pipe room door shut behind the player: it reaches out, the two door leaves close as it draws back, and the player stands in cubicle 1 with the door swapped.");
    s.field("nowPosition", &PipeRoomDoorClose::nowPosition);
    s.field("doors", &PipeRoomDoorClose::doors).Length(2);
    s.field("arm", &PipeRoomDoorClose::arm);
    s.field("armMoveX", &PipeRoomDoorClose::armMoveX);
    s.field("armMoveTime", &PipeRoomDoorClose::armMoveTime);
    s.field("delayTime1", &PipeRoomDoorClose::delayTime1);
    s.field("moveX1", &PipeRoomDoorClose::moveX1);
    s.field("moveX2", &PipeRoomDoorClose::moveX2);
    s.field("moveTime", &PipeRoomDoorClose::moveTime);
    s.field("delayTime2", &PipeRoomDoorClose::delayTime2);
    s.field("mouse", &PipeRoomDoorClose::mouse);
    s.field("pipeRoomDoors", &PipeRoomDoorClose::pipeRoomDoors).Length(2);
}

void PipeRoomDoorClose::OnClick() {
    if (!GameManager::instance->IsView(nowPosition)) return;
    StartSequence(Close());
}

engine::Seq PipeRoomDoorClose::Close() {
    auto* gm = GameManager::instance;
    engine::ObjRef left = At(doors, 0), right = At(doors, 1);

    gm->ColliderOff(object());
    gm->ScreenArrowNone();
    // The view has its own name during the scene, so click handlers that ask for a different view
    // do not answer.
    gm->nowPosition = kClosingView;
    StartSequence(gm->Move_SmoothStep(arm, armMoveX, 0, armMoveTime));

    // Covers the whole reach plus a pause; the return must not start while the first move still
    // shifts the arm.
    co_await engine::Wait(armMoveTime + delayTime1);
    // Moves are relative, so the opposite amount brings the arm back: 300 out, then -300, leaves
    // it where it began.
    StartSequence(gm->Move(arm, -armMoveX, 0, moveTime));
    // The amount is added to the x scale: a leaf at 1 would end at 0.
    StartSequence(gm->ScaleChange(left, -1, 0, moveTime));
    StartSequence(gm->Move(left, moveX1, 0, moveTime));
    StartSequence(gm->Move(right, moveX2, 0, moveTime));

    co_await engine::Wait(moveTime);
    sound::SFXPlay(sfx::kMetalDoorSlams);
    co_await engine::Wait(delayTime2);

    gm->ActiveOn(mouse);
    gm->ScreenArrowBottom();
    gm->nowPosition = kCubicleView;
    gm->ActiveOn(At(pipeRoomDoors, 1));
    gm->ColliderOn(object());
    // The old door goes last, after the click area is back on and the view is set, so nothing
    // remains to be done if this object lies under it.
    gm->ActiveOff(At(pipeRoomDoors, 0));
}

PORCELAIN_COMPONENT(PipeRoomDoorClose)

}  // namespace game
