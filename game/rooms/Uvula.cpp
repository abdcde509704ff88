/*
 * A click plays the sound once and runs five turns one after another, with the object's collider
 * off from the first to the last.
 */
#include "game/rooms/Uvula.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void Uvula::Describe(engine::Schema<Uvula>& s) {
    s.summary("The uvula in the sheep's mouth swings left and right when clicked, five turns of its own lengths, and takes no click while it swings.");
    s.field("nowPosition", &Uvula::nowPosition);
    s.field("leftMoves", &Uvula::leftMoves).MinLength(3);
    s.field("rightMoves", &Uvula::rightMoves).MinLength(2);
    s.field("moveTimes", &Uvula::moveTimes).MinLength(5);
}

void Uvula::OnClick() {
    if (!InView(nowPosition)) return;
    StartSequence(Swing());
}

engine::Seq Uvula::Swing() {
    auto* gm = GameManager::instance;
    sound::SFXPlay(sfx::kUvulaWobbles);
    gm->ColliderOff(object());
    // left, right, left, right, left
    const float turns[5] = {At(leftMoves, 0), At(rightMoves, 0), At(leftMoves, 1), At(rightMoves, 1), At(leftMoves, 2)};
    // Each turn waits out its own time, so turns do not overlap. The angles are offsets with their
    // signs taken from the lists; to end at rest they must add up to 0, as -10, 20, -20, 20, -10
    // do.
    for (int i = 0; i < 5; ++i) {
        const float t = At(moveTimes, i);
        StartSequence(gm->Rotate(object(), 0, 0, turns[i], t));
        co_await engine::Wait(t);
    }
    gm->ColliderOn(object());
}

PORCELAIN_COMPONENT(Uvula)

}  // namespace game
