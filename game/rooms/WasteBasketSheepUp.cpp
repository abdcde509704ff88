/*
 * Plays a one-time scene on a click: the background moves and grows, then the sheep comes up.
 * OnClick checks the state and starts SheepUp, which runs over several frames and is paced by the
 * component's time fields. The object's own collider stays off until the end, and by then the
 * active sheep makes OnClick refuse.
 */
#include "game/rooms/WasteBasketSheepUp.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void WasteBasketSheepUp::Describe(engine::Schema<WasteBasketSheepUp>& s) {
    s.summary("The waste basket of cubicle 1: the view closes in and a sheep rises out of the paper.");
    s.field("nowPosition", &WasteBasketSheepUp::nowPosition);
    s.field("sheep", &WasteBasketSheepUp::sheep);
    s.field("paper", &WasteBasketSheepUp::paper);
    s.field("zooms", &WasteBasketSheepUp::zooms).Length(2);
    s.field("delayTime1", &WasteBasketSheepUp::delayTime1);
    s.field("cameraMoveTime", &WasteBasketSheepUp::cameraMoveTime);
    s.field("delayTime2", &WasteBasketSheepUp::delayTime2);
    s.field("moveY", &WasteBasketSheepUp::moveY);
    s.field("moveTime", &WasteBasketSheepUp::moveTime);
}

void WasteBasketSheepUp::OnClick() {
    if (!InView(nowPosition) || IsActive(sheep) || !IsActive(paper)) return;
    StartSequence(SheepUp());
}

engine::Seq WasteBasketSheepUp::SheepUp() {
    auto* gm = GameManager::instance;
    gm->ColliderOff(object());
    gm->ScreenArrowNone();
    co_await engine::Wait(delayTime1);

    // closer to the basket; the view keeps its name
    engine::ObjRef bg = gm->backGround_Restroom;
    const float s = bg->localScale().x;
    StartSequence(MoveTo_SmoothStep(bg, -1323, 1313, cameraMoveTime));
    // The scale is given as a difference to 2.8: a background at 1 passes 1.8.
    StartSequence(gm->ScaleChange_SmoothStep(bg, 2.8f - s, 2.8f - s, cameraMoveTime));
    // Both camera sequences run alongside this one, so their time has to be waited out here.
    co_await engine::Wait(cameraMoveTime + delayTime2);

    // Lowered before it is switched on, so the sheep is not shown at its raised place first.
    Lower(sheep, moveY);
    gm->ActiveOn(sheep);
    gm->ColliderOff(paper);
    Swap(At(zooms, 1), At(zooms, 0));
    StartSequence(gm->Move_SmoothStep(sheep, 0, moveY, moveTime));
    co_await engine::Wait(moveTime);

    gm->ColliderOn(object());
    gm->ColliderOn(paper);
    gm->ScreenArrowBottom();
}

PORCELAIN_COMPONENT(WasteBasketSheepUp)

}  // namespace game
