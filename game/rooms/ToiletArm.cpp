/*
 * A click with the right item starts one long sequence: the hands are exchanged, the arm sinks,
 * and the scene is changed while the screen is dark. Each move or fade is started and then given
 * its time by a separate wait, so a changed duration needs its wait changed too.
 */
#include "game/rooms/ToiletArm.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void ToiletArm::Describe(engine::Schema<ToiletArm>& s) {
    s.summary("The arm standing out of cubicle 3's toilet: given the cheese it sinks with it, and in the dark a tree grows out of the toilet; the player is left in cubicle 3 with the tree.");
    s.field("nowPosition", &ToiletArm::nowPosition);
    s.field("itemString", &ToiletArm::itemString);
    s.field("arms", &ToiletArm::arms).Length(2);
    s.field("delayTime1", &ToiletArm::delayTime1);
    s.field("moveY", &ToiletArm::moveY);
    s.field("moveTime", &ToiletArm::moveTime);
    s.field("delayTime2", &ToiletArm::delayTime2);
    s.field("tree", &ToiletArm::tree);
}

void ToiletArm::OnClick() {
    if (!InView(nowPosition) || !Selected(itemString)) return;
    StartSequence(TakeCheese());
}

engine::Seq ToiletArm::TakeCheese() {
    auto* gm = GameManager::instance;
    gm->useItem();
    Swap(At(arms, 1), At(arms, 0));
    sound::SFXPlay(sfx::kSuccess);
    gm->ScreenArrowNone();
    co_await engine::Wait(delayTime1);

    // The hand now showing is arms[1], so it is the one that sinks, by moveY from where it stands.
    StartSequence(gm->Move_SmoothStep(At(arms, 1), 0, moveY, moveTime));
    co_await engine::Wait(moveTime + delayTime2);

    StartSequence(gm->FadeIn(2));
    // The fade takes 2 s, and the other 1.5 s hold the dark before the sound.
    co_await engine::Wait(3.5);

    // the tree grows in the dark, for the whole of its sound
    sound::SFXPlay(sfx::kTreeBursts);
    gm->ActiveOn(tree);
    // The view name and the background change before the fade out, so the jump is not seen.
    gm->nowPosition = "Toilet Cubicle 3";
    BackgroundTo(-1663.5f, 240, 0, 1.5f);
    gm->ScreenArrowBottom();
    co_await engine::Wait(sound::SFXLength(sfx::kTreeBursts) + 1.15);

    StartSequence(gm->FadeOut(3.75f));
    co_await engine::Wait(3.75);

    gm->ActiveOff(object());
}

PORCELAIN_COMPONENT(ToiletArm)

}  // namespace game
