/*
 * A click moves the first insect to the height of the second, then hides it and shows the second
 * in its place.
 */
#include "game/rooms/SinkInsect.h"

#include "game/core/GameManager.h"
#include "game/rooms/RoomEvents.h"

namespace game {

using namespace rooms;

void SinkInsect::Describe(engine::Schema<SinkInsect>& s) {
    s.summary("The beetle on the basin's rim crawls to its end place when clicked, where it can be taken.");
    s.field("nowPosition", &SinkInsect::nowPosition);
    s.field("insects", &SinkInsect::insects).Length(2);
    s.field("moveTime", &SinkInsect::moveTime);
}

void SinkInsect::OnClick() {
    if (!InView(nowPosition)) return;
    StartSequence(Crawl());
}

engine::Seq SinkInsect::Crawl() {
    auto* gm = GameManager::instance;
    engine::ObjRef moving = At(insects, 0), landed = At(insects, 1);
    // Stays off after the crawl, since from then on the landed insect replaces the moving one.
    gm->ColliderOff(object());
    const float y0 = moving->localPosition().y, y1 = landed->localPosition().y;
    // Only y changes, by the difference: from 10 to 4 the offset is -6.
    StartSequence(gm->Move_SmoothStep(moving, 0, y1 - y0, moveTime));
    co_await engine::Wait(moveTime + 0.35);
    gm->ActiveOff(moving);
    gm->ActiveOn(landed);
}

PORCELAIN_COMPONENT(SinkInsect)

}  // namespace game
