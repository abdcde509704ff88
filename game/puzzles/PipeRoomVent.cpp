/*
 * Drops a mouse from the vent by moving and turning it at the same time, then swaps it for the one
 * on the floor.
 */
#include "game/puzzles/PipeRoomVent.h"

#include "game/audio/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/puzzles/PuzzleSwitches.h"

namespace game {

using puzzles::At;

namespace {
}

void PipeRoomVent::Describe(engine::Schema<PipeRoomVent>& s) {
    s.summary("The vent of the pipe room: clicked while the mouse sits in it, the mouse tumbles out (half a turn on the way down) and lands on the floor.");
    s.field("nowPosition", &PipeRoomVent::nowPosition);
    s.field("mouse", &PipeRoomVent::mouse).Length(3);
    s.field("moveTime", &PipeRoomVent::moveTime);
    s.field("delayTime", &PipeRoomVent::delayTime);
}

void PipeRoomVent::OnClick() {
    // Drop ends by hiding mouse[0], so this test also turns down clicks after the fall.
    if (!GameManager::instance->IsView(nowPosition) || !puzzles::IsActive(At(mouse, 0))) return;
    StartSequence(Drop());
}

engine::Seq PipeRoomVent::Drop() {
    auto* gm = GameManager::instance;
    engine::ObjRef falling = At(mouse, 1);

    gm->ColliderOff(object());
    gm->ScreenArrowNone();
    // The distance depends on where the mouse starts: from y -952.5 it is -1352.5 + 952.5 = -400.
    StartSequence(gm->Move(falling, 0, kLandingY - falling->localPosition().y, moveTime));
    StartSequence(gm->Rotate(falling, 0, 0, kFallTurnZ, moveTime));

    // Both motions last moveTime; the pause follows them, before the swap.
    co_await engine::Wait(moveTime + delayTime);
    gm->ColliderOn(object());
    sound::SFXPlay(sfx::kMousePopsOut);
    gm->ActiveOff(At(mouse, 0));
    gm->ActiveOn(At(mouse, 2));
    gm->ScreenArrowBottom();
}

PORCELAIN_COMPONENT(PipeRoomVent)

}  // namespace game
