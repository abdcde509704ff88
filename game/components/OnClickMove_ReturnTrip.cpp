/*
 * Each click starts one leg of a there-and-back move. `returnMove` picks the sign of the offset
 * and the sound, then flips for the next click. The click area goes off at once if asked, while
 * the move itself waits for the delay in a sequence.
 */
#include "game/components/OnClickMove_ReturnTrip.h"

#include "game/components/Behaviour.h"

namespace game {

using namespace behaviour;

void OnClickMove_ReturnTrip::Describe(engine::Schema<OnClickMove_ReturnTrip>& s) {
    s.summary("On click, moves an object out by an offset, and on the next click back again.");
    s.field("colliderOff", &OnClickMove_ReturnTrip::colliderOff);
    s.field("move_SmoothStep", &OnClickMove_ReturnTrip::move_SmoothStep);
    s.field("move_SpeedUp", &OnClickMove_ReturnTrip::move_SpeedUp);
    // Starting true makes the first click the way back.
    s.field("returnMove", &OnClickMove_ReturnTrip::returnMove);
    s.field("moveObject", &OnClickMove_ReturnTrip::moveObject);
    s.field("moveX", &OnClickMove_ReturnTrip::moveX);
    s.field("moveY", &OnClickMove_ReturnTrip::moveY);
    s.field("moveTime", &OnClickMove_ReturnTrip::moveTime);
    s.field("SoundNumber1", &OnClickMove_ReturnTrip::SoundNumber1);
    s.field("SoundNumber2", &OnClickMove_ReturnTrip::SoundNumber2);
    s.field("delayTime", &OnClickMove_ReturnTrip::delayTime);
}

void OnClickMove_ReturnTrip::OnClick() {
    // the sound plays at the click, before the delay of the move
    if (returnMove) {
        StartMove(-moveX, -moveY);
        sound::SFXPlayUnlessZero(SoundNumber2);
        // Flipped at the click, not at the end of the move, so a click that arrives during a leg
        // already counts as the opposite one. With moveX 40 the offsets alternate +40, -40.
        returnMove = false;
    } else {
        StartMove(moveX, moveY);
        sound::SFXPlayUnlessZero(SoundNumber1);
        returnMove = true;
    }
}

void OnClickMove_ReturnTrip::StartMove(float x, float y) {
    if (colliderOff) ColliderOff(moveObject);
    // x and y are captured by value because the parameters are gone when the delay ends; the other
    // settings are read from the component at that moment.
    StartSequence(AfterDelay(delayTime, [this, x, y] {
        StartSequence(MoveBy(moveObject, x, y, moveTime, MoveEasing(move_SmoothStep, move_SpeedUp), colliderOff));
    }));
}

PORCELAIN_COMPONENT(OnClickMove_ReturnTrip)

}  // namespace game
