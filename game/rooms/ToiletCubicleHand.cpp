/*
 * The sequence has two halves. In the close-up the paper is shown and the hand moves away; then,
 * under a short fade, the background, arrows, doors and camera are set for the panorama, and the
 * view name is cleared last.
 */
#include "game/rooms/ToiletCubicleHand.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void ToiletCubicleHand::Describe(engine::Schema<ToiletCubicleHand>& s) {
    s.summary("The hand under cubicle 1's door: given the toilet paper it takes it in, and the door opens onto the panorama, which the player is returned to.");
    s.field("nowPosition", &ToiletCubicleHand::nowPosition);
    s.field("itemString", &ToiletCubicleHand::itemString);
    s.field("toiletPaper", &ToiletCubicleHand::toiletPaper);
    s.field("delayTime1", &ToiletCubicleHand::delayTime1);
    s.field("delayTime2", &ToiletCubicleHand::delayTime2);
    s.field("doors", &ToiletCubicleHand::doors).Length(3);
    s.field("toiletShadow", &ToiletCubicleHand::toiletShadow);
}

void ToiletCubicleHand::OnClick() {
    if (!InView(nowPosition) || !Selected(itemString)) return;
    StartSequence(TakePaper());
}

engine::Seq ToiletCubicleHand::TakePaper() {
    auto* gm = GameManager::instance;
    gm->useItem();
    sound::SFXPlay(sfx::kSuccess);
    gm->ActiveOn(toiletPaper);
    // The gap's zoom is switched off at the start, and this sequence does not switch it on again.
    gm->ColliderOff(At(doors, 2));
    gm->ScreenArrowNone();

    co_await engine::Wait(delayTime1);
    SetDrawOrder(toiletPaper, 1);
    StartSequence(MoveTo(object(), 166.3f, -512.1f, 0.1f));

    co_await engine::Wait(delayTime2);
    StartSequence(gm->FadeIn(0.15f));
    co_await engine::Wait(0.15);

    sound::SFXPlay(sfx::kUnlock);
    // back on the plain panorama: the gap's close-up zoomed the shared background
    gm->ResetBackGround(gm->backGround_Restroom);
    gm->ScreenArrowScroll();
    gm->ActiveOff(At(doors, 0));
    gm->ActiveOn(At(doors, 1));
    gm->ActiveOff(toiletShadow);
    // The camera and the scroll shadow get the same x, 1510; change both together.
    CameraToX(1510);
    gm->scrollShadow->setLocalPosition({1510, 0, 0});
    StartSequence(gm->FadeOut(0.15f));

    co_await engine::Wait(0.5);
    // Null is the panorama's view, the one ToiletDoorOpen asks for. The fade takes 0.15 s of the
    // 0.5 s wait, so that door ignores clicks for about 0.35 s after the picture is back.
    gm->nowPosition = std::nullopt;
}

PORCELAIN_COMPONENT(ToiletCubicleHand)

}  // namespace game
