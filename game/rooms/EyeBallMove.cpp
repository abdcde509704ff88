/*
 * Runs two endless sequences on its own object: one swings it vertically, the other keeps turning
 * it. Start launches both and neither waits for the other, so moveTime and rotateTime need not
 * match.
 */
#include "game/rooms/EyeBallMove.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void EyeBallMove::Describe(engine::Schema<EyeBallMove>& s) {
    s.summary("The pickled eyeball bobs up and down in its jar and turns, for ever, from the moment the component starts.");
    s.field("moveY", &EyeBallMove::moveY);
    s.field("moveTime", &EyeBallMove::moveTime);
    s.field("rotateZ", &EyeBallMove::rotateZ);
    s.field("rotateTime", &EyeBallMove::rotateTime);
}

void EyeBallMove::Start() {
    if (!GM()) return;
    StartSequence(Bob());
    StartSequence(Turn());
}

// between its start height - moveY and + moveY
engine::Seq EyeBallMove::Bob() {
    auto* gm = GameManager::instance;
    // A half-length first move, so that the full swings of 2 * moveY stay centred on the start
    // height: with moveY 10 the offsets run 0, -10, +10, -10.
    StartSequence(gm->Move(object(), 0, -moveY, moveTime));
    co_await engine::Wait(moveTime);
    for (;;) {
        StartSequence(gm->Move(object(), 0, 2 * moveY, 2 * moveTime));
        co_await engine::Wait(2 * moveTime);
        StartSequence(gm->Move(object(), 0, -2 * moveY, 2 * moveTime));
        co_await engine::Wait(2 * moveTime);
    }
}

engine::Seq EyeBallMove::Turn() {
    auto* gm = GameManager::instance;
    for (;;) {
        StartSequence(gm->Rotate(object(), 0, 0, rotateZ, rotateTime));
        co_await engine::Wait(rotateTime);
    }
}

PORCELAIN_COMPONENT(EyeBallMove)

}  // namespace game
